/*
 * Describes a sound row, picks the file to play for it and numbers rows from a counter that they
 * share.
 */
#include "core/config/records/SoundData.h"

#include "engine/scene/Random.h"

namespace Yoln {

ProtoSchema<SoundData> SoundData::Schema() {
    return {"SoundData",
            {{1, &SoundData::name},
             {2, &SoundData::stoppingMusic},
             {3, &SoundData::rewindOnPlay},
             {4, &SoundData::volume},
             {5, &SoundData::loop},
             {6, &SoundData::NoResolved},
             {7, &SoundData::fileNames}}};
}

const std::string& SoundData::RandomFileName() const {
    if (fileNames.empty()) return name;
    // Relies on Range leaving out its upper bound: three files give index 0, 1 or 2.
    return fileNames[Engine::Random::Range(0, static_cast<int>(fileNames.size()))];
}

int SoundData::NextId() {
    // The first row gets 1; a copied row keeps its source's number.
    static int lastId = 1;
    return lastId++;
}

}  // namespace Yoln
