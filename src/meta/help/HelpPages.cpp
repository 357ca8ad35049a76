/*
 * Turns flat config records into what the help screen shows: guide records into a tree, question
 * and answer records into pairs. Both resolvers make a single pass, so the order of the input
 * decides the result. Nodes and pairs keep pointers to their records, which must outlive them.
 */
#include "meta/help/HelpPages.h"

#include <utility>

#include "core/config/records/Faq.h"
#include "core/config/records/GongLue.h"

namespace Yoln {

GonglueData::GonglueData(const GongLue& record)
    : conf(&record),
      part(record.Part().value_or("")),
      title(record.Title().value_or("")),
      content(record.Content().value_or("")),
      list(record.List().value_or("")) {}

int GonglueData::level() const {
    if (!part.empty()) return 0;
    if (!title.empty()) return 1;
    if (!content.empty()) return 2;
    return list.empty() ? 0 : 3;
}

// Nodes of levels 0, 1, 3, 2 give one top node with one child, and that child holds both the 3 and
// the 2, as 3 is not lower than 2.
std::vector<GonglueData> ResolveGonglueData(std::vector<GonglueData> nodes) {
    std::vector<GonglueData> outline;
    for (GonglueData& node : nodes) {
        if (outline.empty() && node.level() > 0) continue;
        // The nearest earlier node of a lower level always lies along the outline's last branch.
        std::vector<GonglueData>* siblings = &outline;
        while (!siblings->empty() && siblings->back().level() < node.level()) siblings = &siblings->back().subList;
        siblings->push_back(std::move(node));
    }
    return outline;
}

std::vector<FaqData> ResolveFaqData(const std::vector<const Faq*>& records) {
    std::vector<FaqData> pairs;
    FaqData open;
    for (const Faq* record : records) {
        (record->Question == "A" ? open.confA : open.confQ) = record;
        if (!open.confQ || !open.confA) continue;
        open.Q = open.confQ->Content();
        open.A = open.confA->Content();
        // The exchange empties the pair, so the next one needs both a new question and a new
        // answer.
        pairs.push_back(std::exchange(open, {}));
    }
    return pairs;
}

}  // namespace Yoln
