#pragma once
// OnetAttributeModel: turns the O*NET data of occupations into what the
// program matches careers on: the occupational personality code, interests,
// activities, character traits, work contexts, estimated personality-type
// percentages and a career category.
//
// Each activity, trait and context id has a score: a weighted sum of the
// occupation's interest scores, work-style importances and work-context
// items (each as standard deviations from the mean of all converted
// careers, fixed in the model so that one career's lists do not depend on
// which others are converted), the share of its detailed work activities
// under each generalized work activity, themes found in its activity
// statements and description (animals, children, the outdoors, ...), and
// bonuses for a few occupation groups. A list holds the ids whose score
// stands out, best first. data/README.md documents every weight.
#include <array>
#include <vector>

#include "brainstormer/CareerRecord.h"
#include "tools/OnetTables.h"

struct OnetAttributes {
    std::vector<int> codeIds;       // RIASEC ids 91..96, first letter first
    std::vector<int> interestIds;   // 81..90
    std::vector<int> activityIds;
    std::vector<int> traitIds;
    std::vector<int> contextIds;
    std::array<int, CAREER_STYLE_COUNT> stylePercent{};   // E I S N T F J P, estimated
    int category = 16;
    // The parts an occupation lacked and took from its nearest neighbours.
    bool derivedStyles = false;
    bool derivedActivities = false;
    bool derivedContext = false;
};

// The mean and spread of one id's raw score over a set of occupations.
struct OnetScoreSpread {
    int id;
    double mean;
    double spread;
};

class OnetAttributeModel {
public:
    // Maps every occupation, in order. An occupation without work styles,
    // detailed work activities or work context takes the average of the
    // occupations nearest to it in interest scores within its occupation
    // group (five neighbours, from the narrowest group that has three).
    std::vector<OnetAttributes> Map(const std::vector<OnetOccupation>& occupations) const;

    // The interest high points (1..6 = R I A S E C, 0 = none) as type ids,
    // up to the first missing one.
    static std::vector<int> CodeIds(const std::array<int, ONET_CODE_LETTERS>& highPoints);
    // Among the candidate categories (bit c for category c), the one whose
    // lists overlap these lists most, measured as shared ids / sqrt(ids of
    // the career x ids of the category), or 16 ("Not in a category") when
    // no overlap reaches the minimum. The model's candidates are the
    // categories a counsellor would consider for the occupation's group.
    static int BestCategory(const std::vector<int>& activities, const std::vector<int>& traits,
                            const std::vector<int>& contexts, unsigned candidates = 0xFFFFu);
    // The raw scores' mean and spread per id over these occupations: the
    // model's standardizing constants are these values for the full
    // tables (recomputed with `onet2careers --score-spreads`).
    static std::vector<OnetScoreSpread> RawScoreSpreads(const std::vector<OnetOccupation>& occupations);

    // The smallest overlap that puts a career into a category.
    static double MinimumCategoryFit();
    // The smallest share of a category's ids a career must hold itself.
    static double MinimumCategoryShare();
};
