/*
 * Makes a bolt of lightning from a template and keeps it between two nodes. The first component
 * creates the bolt and hands it both ends; from then on the bolt moves itself every frame and
 * destroys its own node once an end is gone.
 */
#include "battle/effects/LianSuoShanDianComponent.h"

#include "battle/Battlefield.h"
#include "engine/render/LineRenderer.h"

namespace Yoln {

void LianSuoShanDianComponent::Describe(Fields<LianSuoShanDianComponent>& fields) {
    fields.Add("lightning", &LianSuoShanDianComponent::lightning);
}

void LianSuoShanDianComponent::ShowEffect(Ref<Node> from, Ref<Node> target) {
    effectGO = Battlefield::Loosen(Instantiate(*lightning));
    effectGO->SetLocalScale(1);
    // The template must carry the bolt component, which does the rest.
    effectGO->Get<LianSuoShanDianLighting>().ShowEffect(from, target);
}

void LianSuoShanDianLighting::Describe(Fields<LianSuoShanDianLighting>& fields) {
    fields.Add("Explosion", &LianSuoShanDianLighting::Explosion)
        .Add("StartGlow", &LianSuoShanDianLighting::StartGlow)
        .Add("HitGlow", &LianSuoShanDianLighting::HitGlow)
        .Add("Particles", &LianSuoShanDianLighting::Particles);
}

void LianSuoShanDianLighting::ShowEffect(Ref<Node> fromT, Ref<Node> targetT) {
    _fromT = fromT;
    _targetT = targetT;
    _line = Owner().FindInChildren<LineRenderer>();
    _play = true;
    // Places the bolt at once, so it is not seen for a frame where the template stood.
    Update();
}

void LianSuoShanDianLighting::Update() {
    // Before ShowEffect both ends are null, and without this check the bolt would destroy itself
    // on its first update.
    if (!_play) return;
    if (!_fromT || !_targetT) return Destroy(Owner());

    const Vec3 from = _fromT->Position();
    const Vec3 target = _targetT->Position();
    Owner().SetPosition(from);
    if (_line) _line->positions = {from, target};
    if (StartGlow) StartGlow->SetPosition(from);
    for (const Ref<Node>& atTarget : {HitGlow, Particles, Explosion}) {
        if (atTarget) atTarget->SetPosition(target);
    }
}

}  // namespace Yoln
