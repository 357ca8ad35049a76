#pragma once

#include <string>
#include <vector>

namespace Yoln {

struct Faq;
struct GongLue;

/// A node of the strategy guide's outline.
struct GonglueData {
    GonglueData() = default;
    explicit GonglueData(const GongLue& record);

    /// 0 to 3, by the first of its four texts that it has; 0 without any.
    int level() const;

    const GongLue* conf = nullptr;
    std::string part;
    std::string title;
    std::string content;
    std::string list;
    std::vector<GonglueData> subList;
};

/// A question with its answer.
struct FaqData {
    const Faq* confQ = nullptr;
    const Faq* confA = nullptr;
    std::string Q;
    std::string A;
};

/// Nests each node under the nearest earlier one of a lower level, and answers the top nodes. Whatever comes before the
/// first of those is left out.
std::vector<GonglueData> ResolveGonglueData(std::vector<GonglueData> nodes);

/// Pairs the records in order. Of two questions or answers in a row, the later counts.
std::vector<FaqData> ResolveFaqData(const std::vector<const Faq*>& records);

}  // namespace Yoln
