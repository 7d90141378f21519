#include "tools/OnetAttributeModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "vocabulary/CareerCategory.h"

namespace {

// ---------------------------------------------------------------------------
// Features of an occupation

enum Riasec : int { R, I, A, S, E, C };

// The generalized work activities (GWA) the detailed work activities roll up
// to, with the mean and spread over the converted careers of the share of a
// career's activities that fall under each.
enum Gwa : int {
    GETTING_INFORMATION,      // 4.A.1.a.1
    MONITORING,               // 4.A.1.a.2 monitoring processes, materials or surroundings
    IDENTIFYING,              // 4.A.1.b.1 identifying objects, actions and events
    INSPECTING,               // 4.A.1.b.2 inspecting equipment, structures or materials
    ESTIMATING,               // 4.A.1.b.3 estimating quantifiable characteristics
    JUDGING_QUALITIES,        // 4.A.2.a.1 judging the qualities of objects, services or people
    PROCESSING_INFORMATION,   // 4.A.2.a.2
    EVALUATING_COMPLIANCE,    // 4.A.2.a.3 evaluating information against standards
    ANALYZING_DATA,           // 4.A.2.a.4
    MAKING_DECISIONS,         // 4.A.2.b.1 making decisions and solving problems
    THINKING_CREATIVELY,      // 4.A.2.b.2
    UPDATING_KNOWLEDGE,       // 4.A.2.b.3
    DEVELOPING_OBJECTIVES,    // 4.A.2.b.4 developing objectives and strategies
    SCHEDULING,               // 4.A.2.b.5
    ORGANIZING_PLANNING,      // 4.A.2.b.6 organizing, planning and prioritizing work
    PHYSICAL,                 // 4.A.3.a.1 performing general physical activities
    HANDLING_OBJECTS,         // 4.A.3.a.2 handling and moving objects
    CONTROLLING_MACHINES,     // 4.A.3.a.3
    OPERATING_VEHICLES,       // 4.A.3.a.4
    COMPUTERS,                // 4.A.3.b.1 working with computers
    REPAIRING,                // 4.A.3.b.4 repairing and maintaining equipment
    DOCUMENTING,              // 4.A.3.b.6 documenting and recording information
    INTERPRETING,             // 4.A.4.a.1 interpreting the meaning of information for others
    COMM_PEERS,               // 4.A.4.a.2 communicating with supervisors, peers or subordinates
    COMM_OUTSIDE,             // 4.A.4.a.3 communicating with people outside the organization
    RELATIONSHIPS,            // 4.A.4.a.4 establishing and maintaining relationships
    ASSISTING_CARING,         // 4.A.4.a.5 assisting and caring for others
    SELLING,                  // 4.A.4.a.6 selling or influencing others
    RESOLVING_CONFLICTS,      // 4.A.4.a.7 resolving conflicts and negotiating
    PERFORMING_PUBLIC,        // 4.A.4.a.8 performing for or working with the public
    TRAINING_TEACHING,        // 4.A.4.b.3
    GUIDING_SUBORDINATES,     // 4.A.4.b.4 guiding, directing and motivating subordinates
    COACHING,                 // 4.A.4.b.5 coaching and developing others
    CONSULTATION,             // 4.A.4.b.6 providing consultation and advice
    ADMINISTRATIVE,           // 4.A.4.c.1 performing administrative activities
    STAFFING,                 // 4.A.4.c.2 staffing organizational units
    MONITORING_RESOURCES,     // 4.A.4.c.3 monitoring and controlling resources
    GWA_COUNT
};

struct Reference {
    const char* id;
    double mean;
    double spread;
};

const Reference kGwa[GWA_COUNT] = {
    {"4.A.1.a.1", 0.0482, 0.0584}, {"4.A.1.a.2", 0.0358, 0.0456}, {"4.A.1.b.1", 0.0050, 0.0164},
    {"4.A.1.b.2", 0.0453, 0.0580}, {"4.A.1.b.3", 0.0196, 0.0354}, {"4.A.2.a.1", 0.0238, 0.0457},
    {"4.A.2.a.2", 0.0162, 0.0357}, {"4.A.2.a.3", 0.0062, 0.0206}, {"4.A.2.a.4", 0.0231, 0.0468},
    {"4.A.2.b.1", 0.0297, 0.0395}, {"4.A.2.b.2", 0.0442, 0.0665}, {"4.A.2.b.3", 0.0178, 0.0341},
    {"4.A.2.b.4", 0.0087, 0.0254}, {"4.A.2.b.5", 0.0062, 0.0176}, {"4.A.2.b.6", 0.0069, 0.0183},
    {"4.A.3.a.1", 0.0694, 0.1069}, {"4.A.3.a.2", 0.1271, 0.1689}, {"4.A.3.a.3", 0.0260, 0.0444},
    {"4.A.3.a.4", 0.0069, 0.0229}, {"4.A.3.b.1", 0.0115, 0.0378}, {"4.A.3.b.4", 0.0353, 0.0591},
    {"4.A.3.b.6", 0.0790, 0.0614}, {"4.A.4.a.1", 0.0129, 0.0271}, {"4.A.4.a.2", 0.0486, 0.0506},
    {"4.A.4.a.3", 0.0139, 0.0314}, {"4.A.4.a.4", 0.0019, 0.0095}, {"4.A.4.a.5", 0.0306, 0.0679},
    {"4.A.4.a.6", 0.0108, 0.0290}, {"4.A.4.a.7", 0.0055, 0.0192}, {"4.A.4.a.8", 0.0072, 0.0281},
    {"4.A.4.b.3", 0.0304, 0.0425}, {"4.A.4.b.4", 0.0593, 0.0687}, {"4.A.4.b.5", 0.0028, 0.0121},
    {"4.A.4.b.6", 0.0297, 0.0455}, {"4.A.4.c.1", 0.0179, 0.0412}, {"4.A.4.c.2", 0.0058, 0.0216},
    {"4.A.4.c.3", 0.0308, 0.0449},
};

// Interest scores R I A S E C.
const Reference kRiasec[ONET_RIASEC_COUNT] = {
    {"R", 4.65, 1.95}, {"I", 3.19, 1.65}, {"A", 1.94, 1.24}, {"S", 2.97, 1.77}, {"E", 2.73, 1.59}, {"C", 4.49, 1.01},
};

// Work-style importances, in OnetStyle order.
const Reference kStyles[ONET_STYLE_COUNT] = {
    {"Achievement/Effort", 71.2, 9.8},   {"Adaptability/Flexibility", 74.8, 9.1},
    {"Analytical Thinking", 70.5, 13.7}, {"Attention to Detail", 85.7, 7.5},
    {"Concern for Others", 70.9, 13.5},  {"Cooperation", 78.6, 8.2},
    {"Dependability", 85.6, 6.9},        {"Independence", 72.9, 9.1},
    {"Initiative", 75.5, 9.1},           {"Innovation", 62.0, 11.7},
    {"Integrity", 83.0, 10.6},           {"Leadership", 66.2, 12.5},
    {"Persistence", 72.8, 9.7},          {"Self-Control", 76.5, 10.4},
    {"Social Orientation", 60.6, 14.0},  {"Stress Tolerance", 75.2, 10.5},
};

// Work-context items, in OnetContext order.
const Reference kContext[ONET_CONTEXT_COUNT] = {
    {"automation", 0.278, 0.133},
    {"exact", 0.796, 0.109},
    {"repeat", 0.566, 0.163},
    {"freedom", 0.748, 0.127},
};

// A standardized value, limited so that one extreme item cannot outweigh
// everything else.
constexpr double kZLimit = 2.5;
// Activity shares are sparse (most careers have none under a given GWA), so
// a single statement would otherwise count as an extreme.
constexpr double kShareLimit = 1.5;

double Standard(double value, const Reference& ref, double limit = kZLimit)
{
    return std::clamp((value - ref.mean) / ref.spread, -limit, limit);
}

// Themes: what the activity statements and the description talk about, for
// the attributes no rating measures (animals, children, the outdoors, ...).
enum Theme : int {
    ANIMALS,
    CHILDREN,
    DISABLED,
    OUTDOORS,
    MATH,
    WRITING,
    ART,
    PERFORM,
    SPATIAL,
    EMOTION,
    ETHICS,
    COMPETE,
    TRENDS,
    NEGOTIATE,
    THEME_COUNT
};

// Words of each theme, matched at the start of a word in lower-case text:
// "animal*" matches any word that begins with "animal", "pet" only the
// word itself; several words must follow each other. A text that also
// holds one of the theme's exclusions does not count for it (statements
// about program code are not writing, research designs not spatial).
const char* const kThemeWords[THEME_COUNT][24] = {
    {"animal*", "livestock", "pet",   "pets",     "veterinar*", "wildlife", "cattle",
     "horse*",  "dog",       "dogs",  "poultry",  "zoo",        "zoos",     "aquarium*",
     "kennel*", "fish",      "herd*", "breeding", "mammal*",    "birds",    nullptr},
    {"child*", "youth*", "juvenile*", "adolescen*", "teen*", "infant*", "kindergarten*", "preschool*", "elementary",
     "middle school*", "secondary school*", "high school*", "pupil*", "babies", "baby", "toddler*", nullptr},
    {"disabilities", "disabled", "special needs", "impairment*", "impaired", "handicap*", "wheelchair*", "orthotic*",
     "rehabilitat*", "developmental*", "assistive", "special education", nullptr},
    {"outdoor*", "crop*",    "farm*",   "ranch*",    "forest*",  "tree",       "trees",   "timber",
     "logging",  "garden*",  "lawn*",   "landscap*", "park",     "parks",      "soil*",   "weather",
     "roof*",    "highway*", "terrain", "harvest*",  "irrigat*", "vegetation", "fishing", nullptr},
    {"calculat*", "statistic*", "mathemat*", "arithmetic", "equation*", "quantitative", "numerical", "financial data",
     "actuar*", "accounting", "compute", "computes", "computation*", "algebra*", "geometr*", "trigonometr*",
     "probabilit*", nullptr},
    {"write",        "writes",      "writing",   "written",  "edit",     "edits", "editing",
     "editorial*",   "manuscript*", "script",    "scripts",  "stories",  "story", "author*",
     "publication*", "proofread*",  "translat*", "speeches", "literary", nullptr},
    {"artistic*",   "art",        "arts",     "artwork*",  "artist*",     "sketch*",  "sculpt*",
     "photograph*", "aesthetic*", "jewelry",  "floral",    "costume*",    "fashion*", "graphic design*",
     "crafts",      "animation*", "cartoon*", "paintings", "visual art*", "creative", nullptr},
    {"audience*", "performer*", "entertain", "entertains", "entertaining", "entertainer*", "actor*",   "acting",
     "sing",      "singing",    "dance*",    "dancing",    "musical",      "music",        "concert*", "rehears*",
     "stage",     "theater*",   "theatre*",  "comedy",     "athletic*",    "sports",       nullptr},
    {"design",     "designs",    "designing", "draft*",     "blueprint*",  "layout*", "diagram*",
     "schematic*", "map",        "maps",      "mapping",    "drawings",    "sketch*", "three dimensional",
     "spatial",    "geospatial", "surveying", "architect*", "floor plan*", "cad",     nullptr},
    {"crisis",         "crises",   "grief",     "griev*",        "bereave*",    "victim*",
     "abuse*",         "trauma*",  "distress*", "dying",         "death*",      "terminal*",
     "funeral*",       "illness*", "injur*",    "mental health", "psychiatric", "emergency medical",
     "emergency care", "violen*",  "inmate*",   "suicid*",       "addict*",     nullptr},
    {"ethic*", "confidential*", "law", "laws", "legal", "court*", "privacy", "audit*", "integrity", "fiduciary",
     "oath*", "testify", "professional standards", nullptr},
    {"compet*", "athlet*", "sports", "quota*", "contest*", "tournament*", "bid", "bids", "bidding", "auction*", "win",
     "winning", nullptr},
    {"trend*", "market", "markets", "marketing", "fashion*", "new technolog*", "emerging", "current event*",
     "innovation*", "industry developments", "consumer*", "developments", "style*", nullptr},
    {"negotiat*", "mediat*", "arbitrat*", "bargain*", "dispute*", "conciliat*", nullptr},
};

const char* const kThemeExclusions[THEME_COUNT][8] = {
    {nullptr},
    {"childbirth", nullptr},
    {nullptr},
    {nullptr},
    {nullptr},
    {"code", "programs", "software", "reports", "orders", "prescriptions", "tickets", nullptr},
    {nullptr},
    {nullptr},
    {"program", "programs", "curricul*", "policies", "studies", "experiments", "research", nullptr},
    {nullptr},
    {nullptr},
    {"decommission*", nullptr},
    {nullptr},
    {nullptr},
};

// Text as lower-case words separated by single spaces, with a space at
// either end, so that " word" finds a word start and " word " a whole word.
std::string Normalized(const std::string& text)
{
    std::string out = " ";
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += ch;
        else if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if (out.back() != ' ')
            out += ' ';
    }
    if (out.back() != ' ')
        out += ' ';
    return out;
}

bool HoldsAny(const std::string& normalized, const char* const* words)
{
    for (const char* const* word = words; *word; ++word) {
        std::string pattern = std::string(" ") + *word;
        if (pattern.back() == '*')
            pattern.pop_back();
        else
            pattern += ' ';
        if (normalized.find(pattern) != std::string::npos)
            return true;
    }
    return false;
}

bool Mentions(const std::string& normalized, Theme theme)
{
    return HoldsAny(normalized, kThemeWords[theme]) && !HoldsAny(normalized, kThemeExclusions[theme]);
}

// A theme counts fully with three activity statements that mention it; the
// description counts a little more than one statement.
constexpr double kThemeStatements = 3.0;
constexpr double kThemeDescription = 0.4;

// What the activities of an occupation give: the share under each GWA and
// the statements' part of each theme. Derived occupations average these.
struct ActivityFeatures {
    std::array<double, GWA_COUNT> share{};
    std::array<double, THEME_COUNT> theme{};
};

ActivityFeatures FeaturesOfActivities(const std::vector<OnetActivity>& activities)
{
    ActivityFeatures f;
    if (activities.empty())
        return f;
    for (const OnetActivity& activity : activities) {
        for (int g = 0; g < GWA_COUNT; ++g) {
            const std::size_t length = std::strlen(kGwa[g].id);
            if (activity.id.compare(0, length, kGwa[g].id) == 0 && activity.id.size() > length &&
                activity.id[length] == '.')
                f.share[static_cast<std::size_t>(g)] += 1.0;
        }
        const std::string text = Normalized(activity.statement);
        for (int t = 0; t < THEME_COUNT; ++t)
            if (Mentions(text, static_cast<Theme>(t)))
                f.theme[static_cast<std::size_t>(t)] += 1.0 / kThemeStatements;
    }
    for (double& share : f.share)
        share /= static_cast<double>(activities.size());
    for (double& part : f.theme)
        part = std::min(part, 1.0);
    return f;
}

// Everything the scores read, standardized.
struct Profile {
    std::array<double, ONET_RIASEC_COUNT> riasec{};
    std::array<double, ONET_STYLE_COUNT> style{};
    std::array<double, GWA_COUNT> gwa{};
    std::array<double, ONET_CONTEXT_COUNT> context{};
    std::array<double, THEME_COUNT> theme{};   // 0..1
    std::string soc;                           // the O*NET-SOC code
};

// ---------------------------------------------------------------------------
// Attribute scores

enum Kind { K_RIASEC, K_STYLE, K_GWA, K_CONTEXT, K_THEME };

struct Term {
    Kind kind;
    int index;
    double weight;
};

constexpr Term Ri(Riasec r, double w) { return {K_RIASEC, r, w}; }
constexpr Term St(OnetStyle s, double w) { return {K_STYLE, s, w}; }
constexpr Term Gw(Gwa g, double w) { return {K_GWA, g, w}; }
constexpr Term Cx(OnetContext c, double w) { return {K_CONTEXT, c, w}; }
constexpr Term Th(Theme t, double w) { return {K_THEME, t, w}; }

constexpr int kMaxTerms = 8;

struct Rule {
    int id;
    // The raw score's mean and spread over the converted careers: a
    // career's score is how many spreads it lies above the mean, so that
    // every id stands out equally rarely whatever its terms.
    double mean;
    double spread;
    Term terms[kMaxTerms];   // unused terms (weight 0) end the list
};

const Rule kActivityRules[] = {
    // abstract thinking
    {13,
     -0.04,
     0.62,
     {St(STYLE_INNOVATION, .6), Gw(THINKING_CREATIVELY, .5), Gw(DEVELOPING_OBJECTIVES, .3), Ri(I, .4), Ri(A, .3),
      St(STYLE_ANALYTICAL, .2)}},
    // analyzing
    {16,
     -0.04,
     0.62,
     {St(STYLE_ANALYTICAL, .6), Gw(ANALYZING_DATA, .6), Gw(EVALUATING_COMPLIANCE, .2), Gw(JUDGING_QUALITIES, .2),
      Ri(I, .3)}},
    // concentrating
    {17,
     0.00,
     0.55,
     {Cx(CONTEXT_EXACT, .5), St(STYLE_DETAIL, .4), St(STYLE_PERSISTENCE, .3), Gw(MONITORING, .3), Ri(I, .2),
      Ri(C, .2)}},
    // coordinating/planning
    {24,
     -0.08,
     0.41,
     {Gw(SCHEDULING, .5), Gw(ORGANIZING_PLANNING, .5), Gw(GUIDING_SUBORDINATES, .3), Gw(MONITORING_RESOURCES, .3),
      Ri(E, .3), St(STYLE_LEADERSHIP, .2)}},
    // making decisions
    {20,
     -0.04,
     0.51,
     {Gw(MAKING_DECISIONS, .5), Gw(JUDGING_QUALITIES, .4), St(STYLE_LEADERSHIP, .3), St(STYLE_INDEPENDENCE, .2),
      Cx(CONTEXT_FREEDOM, .3), Ri(E, .2)}},
    // attention to details
    {14,
     -0.02,
     0.53,
     {St(STYLE_DETAIL, .6), Cx(CONTEXT_EXACT, .5), Gw(DOCUMENTING, .3), Gw(PROCESSING_INFORMATION, .3),
      Gw(INSPECTING, .3), Ri(C, .4)}},
    // using equipment
    {25,
     -0.07,
     0.57,
     {Gw(CONTROLLING_MACHINES, .6), Gw(OPERATING_VEHICLES, .5), Gw(REPAIRING, .5), Gw(HANDLING_OBJECTS, .3),
      Ri(R, .6)}},
    // gaining trust/confidence
    {27,
     0.01,
     0.66,
     {Gw(RELATIONSHIPS, .4), Gw(CONSULTATION, .5), St(STYLE_INTEGRITY, .3), St(STYLE_CONCERN, .3), Ri(S, .3),
      Ri(E, .2)}},
    // helping others
    {18, 0.03, 0.85, {Gw(ASSISTING_CARING, .7), St(STYLE_CONCERN, .6), Ri(S, .5)}},
    // instructing/teaching
    {19, 0.09, 0.97, {Gw(TRAINING_TEACHING, .8), Gw(COACHING, .3), Gw(INTERPRETING, .3), Ri(S, .5)}},
    // leading others
    {21, -0.04, 0.66, {St(STYLE_LEADERSHIP, .6), Gw(GUIDING_SUBORDINATES, .6), Gw(STAFFING, .3), Ri(E, .4)}},
    // active listening
    {15,
     -0.04,
     0.56,
     {Gw(CONSULTATION, .4), Gw(COMM_OUTSIDE, .3), Gw(RESOLVING_CONFLICTS, .3), St(STYLE_SOCIAL, .3),
      St(STYLE_CONCERN, .3), Ri(S, .4)}},
    // motivating others
    {22,
     -0.06,
     0.51,
     {Gw(COACHING, .6), St(STYLE_LEADERSHIP, .3), Gw(GUIDING_SUBORDINATES, .2), Gw(TRAINING_TEACHING, .2), Ri(S, .3),
      Ri(E, .3)}},
    // negotiating
    {23, 0.03, 0.50, {Th(NEGOTIATE, 1.0), Gw(RESOLVING_CONFLICTS, .3), Gw(SELLING, .3), Ri(E, .5)}},
    // persuading others
    {26, -0.01, 0.76, {Gw(SELLING, .8), Ri(E, .7)}},
    // problem solving
    {29,
     -0.03,
     0.54,
     {Gw(MAKING_DECISIONS, .5), St(STYLE_ANALYTICAL, .4), Gw(REPAIRING, .2), Gw(CONSULTATION, .2), Ri(I, .4),
      St(STYLE_INNOVATION, .2)}},
    // spatial visualization
    {45, 0.43, 0.91, {Th(SPATIAL, 1.5), Gw(ESTIMATING, .3), Ri(R, .2), Ri(A, .3), Ri(I, .1)}},
    // quick thinking
    {30,
     0.08,
     0.67,
     {St(STYLE_STRESS, .5), St(STYLE_SELF_CONTROL, .3), St(STYLE_ADAPTABILITY, .4), Gw(PERFORMING_PUBLIC, .3),
      Th(EMOTION, .5)}},
};

const Rule kTraitRules[] = {
    // assertive/aggressive
    {40,
     -0.02,
     0.64,
     {Ri(E, .7), St(STYLE_LEADERSHIP, .4), St(STYLE_INITIATIVE, .3), Gw(SELLING, .3), Gw(RESOLVING_CONFLICTS, .2)}},
    // good at communicating
    {52,
     0.03,
     0.46,
     {Gw(INTERPRETING, .4), Gw(COMM_OUTSIDE, .3), Gw(COMM_PEERS, .2), St(STYLE_SOCIAL, .3), Ri(S, .4), Ri(E, .3),
      Th(WRITING, .5)}},
    // self-confident
    {43,
     0.00,
     0.67,
     {Ri(E, .5), St(STYLE_LEADERSHIP, .4), St(STYLE_STRESS, .4), St(STYLE_SELF_CONTROL, .2),
      Gw(PERFORMING_PUBLIC, .3)}},
    // creative
    {31, -0.03, 0.73, {St(STYLE_INNOVATION, .6), Gw(THINKING_CREATIVELY, .4), Ri(A, .8)}},
    // intellectually curious
    {35,
     -0.02,
     0.71,
     {Ri(I, .9), St(STYLE_ANALYTICAL, .3), Gw(UPDATING_KNOWLEDGE, .3), St(STYLE_INNOVATION, .2),
      Gw(GETTING_INFORMATION, .2)}},
    // driven/ambitious
    {47, 0.01, 0.78, {St(STYLE_ACHIEVEMENT, .6), St(STYLE_INITIATIVE, .3), Ri(E, .6)}},
    // self-motivated
    {48,
     0.01,
     0.78,
     {St(STYLE_INDEPENDENCE, .6), St(STYLE_INITIATIVE, .5), St(STYLE_ACHIEVEMENT, .2), Cx(CONTEXT_FREEDOM, .3)}},
    // manually dexterous
    {41, 0.23, 1.11, {Ri(R, .7), Gw(HANDLING_OBJECTS, .5), Gw(REPAIRING, .3), Gw(PHYSICAL, .2)}},
    // open-minded
    {37, 0.00, 0.72, {St(STYLE_ADAPTABILITY, .6), St(STYLE_INNOVATION, .3), Ri(A, .4), Ri(S, .2)}},
    // organized
    {32,
     -0.03,
     0.49,
     {Ri(C, .6), St(STYLE_DEPENDABILITY, .4), St(STYLE_DETAIL, .3), Gw(ORGANIZING_PLANNING, .3), Gw(DOCUMENTING, .3),
      Gw(SCHEDULING, .2)}},
    // patient/persevering
    {33, 0.01, 0.80, {St(STYLE_PERSISTENCE, .6), St(STYLE_SELF_CONTROL, .5), St(STYLE_CONCERN, .2)}},
    // good with people
    {44,
     -0.02,
     0.70,
     {St(STYLE_SOCIAL, .6), St(STYLE_COOPERATION, .3), Ri(S, .6), Gw(PERFORMING_PUBLIC, .2), Gw(RELATIONSHIPS, .2)}},
    // tolerant of rejection
    {36, 0.03, 0.63, {Gw(SELLING, .8), St(STYLE_STRESS, .3), Ri(E, .5), Th(COMPETE, .5)}},
    // sensitive to others
    {42, -0.01, 0.83, {St(STYLE_CONCERN, .8), Ri(S, .6), Gw(ASSISTING_CARING, .3)}},
    // aware of trends
    {38, 0.16, 0.63, {Th(TRENDS, 1.2), Gw(UPDATING_KNOWLEDGE, .4), St(STYLE_INNOVATION, .3), Ri(E, .3), Ri(A, .2)}},
    // good at math
    {46, 0.25, 0.72, {Th(MATH, 1.5), Gw(ANALYZING_DATA, .3), Gw(ESTIMATING, .3), Ri(I, .3), Ri(C, .3)}},
    // talented artistically
    {49, 0.11, 0.75, {Ri(A, .9), Th(ART, 1.5), Gw(THINKING_CREATIVELY, .2)}},
    // talented at performing
    {51, 0.08, 0.63, {Th(PERFORM, 2.0), Ri(A, .5), Gw(PERFORMING_PUBLIC, .4)}},
    // good at writing
    {53, 0.23, 0.70, {Th(WRITING, 2.0), Ri(A, .3), Ri(I, .2)}},
};

const Rule kContextRules[] = {
    // allows independence
    {62, 0.01, 0.78, {Cx(CONTEXT_FREEDOM, .7), St(STYLE_INDEPENDENCE, .6), St(STYLE_INITIATIVE, .2)}},
    // allows self-expression
    {57, 0.00, 0.76, {Ri(A, .9), St(STYLE_INNOVATION, .4), Cx(CONTEXT_FREEDOM, .3), Gw(THINKING_CREATIVELY, .3)}},
    // involves routine
    {58,
     0.10,
     0.79,
     {Cx(CONTEXT_REPEAT, .8), Cx(CONTEXT_AUTOMATION, .3), Ri(C, .3), Cx(CONTEXT_FREEDOM, -.4),
      St(STYLE_INNOVATION, -.2)}},
    // socially interactive
    {60, 0.04, 0.70, {St(STYLE_SOCIAL, .6), Ri(S, .5), Ri(E, .3), Gw(PERFORMING_PUBLIC, .3), Gw(COMM_OUTSIDE, .3)}},
    // competitive
    {39, 0.04, 0.47, {Ri(E, .6), Gw(SELLING, .5), St(STYLE_ACHIEVEMENT, .3), Th(COMPETE, 1.5)}},
    // emotionally charged
    {59,
     0.15,
     0.69,
     {Th(EMOTION, 1.2), Gw(ASSISTING_CARING, .4), St(STYLE_CONCERN, .3), St(STYLE_STRESS, .3), Ri(S, .2)}},
    // has strict ethical code
    {28, 0.25, 0.80, {St(STYLE_INTEGRITY, .7), Th(ETHICS, 1.0)}},
    // outdoors
    {72, 0.26, 0.87, {Th(OUTDOORS, 2.0), Gw(PHYSICAL, .3), Ri(R, .3)}},
    // with young people
    {55, 0.50, 1.50, {Th(CHILDREN, 2.5)}},
    // with disabled people
    {56, 0.50, 1.50, {Th(DISABLED, 2.5)}},
    // with animals
    {61, 0.50, 1.50, {Th(ANIMALS, 2.5)}},
};

// Bonuses for occupation groups: every row whose prefix begins the
// occupation's code adds its bonus to the id's score.
struct GroupBonus {
    const char* prefix;
    int id;
    double bonus;
};

const GroupBonus kGroupBonuses[] = {
    // outdoors
    {"45-", 72, 2.0},
    {"47-2", 72, 1.5},
    {"47-5", 72, 1.5},
    {"37-3", 72, 2.0},
    {"33-2011", 72, 1.0},
    {"53-5", 72, 1.0},
    {"17-1022", 72, 1.5},
    {"19-1031", 72, 1.5},
    {"19-1032", 72, 2.0},
    {"19-4071", 72, 2.0},
    {"49-9051", 72, 1.5},
    {"49-9052", 72, 1.5},
    {"33-9092", 72, 2.0},
    {"33-3031", 72, 2.0},
    {"27-2021", 72, 1.0},
    {"39-7", 72, 1.0},
    // with animals
    {"39-2", 61, 2.0},
    {"29-1131", 61, 2.0},
    {"29-2056", 61, 2.0},
    {"31-9096", 61, 2.0},
    {"45-2093", 61, 1.5},
    {"45-2021", 61, 2.0},
    {"19-1011", 61, 1.5},
    {"19-1023", 61, 2.0},
    {"33-9011", 61, 2.0},
    {"33-3031", 61, 1.5},
    // with young people
    {"25-2", 55, 2.0},
    {"25-3031", 55, 2.0},
    {"25-3041", 55, 1.0},
    {"25-9045", 55, 2.0},
    {"39-9011", 55, 2.0},
    {"21-1021", 55, 2.0},
    {"21-1012", 55, 1.5},
    {"19-3034", 55, 2.0},
    {"29-1221", 55, 2.0},
    {"11-9031", 55, 2.0},
    {"11-9032", 55, 1.5},
    {"53-3051", 55, 1.5},
    {"33-9094", 55, 2.0},
    {"39-9041", 55, 1.0},
    // with disabled people
    {"25-205", 56, 2.0},
    {"29-1122", 56, 2.0},
    {"29-1123", 56, 1.0},
    {"29-1127", 56, 1.5},
    {"21-1015", 56, 2.0},
    {"31-112", 56, 1.5},
    {"31-2011", 56, 2.0},
    {"31-2012", 56, 1.0},
    {"31-2021", 56, 1.0},
    {"29-2091", 56, 2.0},
    {"29-1125", 56, 1.5},
    {"29-1181", 56, 1.0},
    // has strict ethical code
    {"23-", 28, 1.5},
    {"29-1", 28, 1.0},
    {"13-2011", 28, 1.5},
    {"13-2", 28, 0.5},
    {"33-3", 28, 1.0},
    {"21-", 28, 0.5},
    {"19-303", 28, 1.0},
    // emotionally charged
    {"21-1", 59, 1.0},
    {"29-1", 59, 0.5},
    {"29-204", 59, 1.5},
    {"33-", 59, 1.0},
    {"39-4", 59, 1.5},
    {"31-1", 59, 1.0},
    {"11-9171", 59, 1.0},
    {"43-5031", 59, 1.5},
    {"19-3033", 59, 1.0},
    // competitive
    {"41-", 39, 1.0},
    {"27-2021", 39, 2.5},
    {"27-2022", 39, 1.5},
    {"23-1011", 39, 1.0},
    {"11-2", 39, 0.5},
    // involves routine
    {"43-", 58, 0.5},
    {"51-", 58, 0.5},
    {"53-7", 58, 0.5},
    // allows self-expression
    {"27-1", 57, 1.0},
    {"27-2", 57, 0.5},
    {"27-3", 57, 0.5},
    {"39-5", 57, 0.5},
    // socially interactive
    {"41-", 60, 0.5},
    {"25-", 60, 0.5},
    {"21-", 60, 0.5},
    // talented artistically
    {"27-1", 49, 2.0},
    {"27-4021", 49, 2.0},
    {"39-5012", 49, 1.0},
    {"39-5091", 49, 1.5},
    {"17-1011", 49, 1.0},
    {"17-1012", 49, 1.0},
    {"51-9071", 49, 1.0},
    {"35-1011", 49, 1.0},
    // talented at performing
    {"27-2", 51, 2.5},
    {"27-3011", 51, 2.0},
    {"41-9012", 51, 1.5},
    // good at writing
    {"27-3041", 53, 2.0},
    {"27-3042", 53, 2.0},
    {"27-3043", 53, 2.5},
    {"27-3023", 53, 2.0},
    {"27-3031", 53, 1.0},
    {"27-3091", 53, 1.5},
    {"23-1011", 53, 1.0},
    {"25-1123", 53, 1.5},
    {"19-3093", 53, 1.0},
    // good at math
    {"15-2", 46, 2.0},
    {"13-2", 46, 1.5},
    {"15-1", 46, 0.5},
    {"17-2", 46, 1.5},
    {"19-2", 46, 1.0},
    {"43-3", 46, 1.0},
    {"25-1022", 46, 2.0},
    {"13-1051", 46, 1.0},
    {"17-1022", 46, 1.0},
    {"19-3011", 46, 1.5},
    {"11-3031", 46, 1.0},
    // manually dexterous
    {"47-", 41, 1.0},
    {"49-", 41, 1.0},
    {"51-", 41, 1.0},
    {"29-1021", 41, 1.0},
    {"29-1292", 41, 1.0},
    {"31-9091", 41, 1.0},
    {"39-5", 41, 1.0},
    {"27-1", 41, 0.5},
    // tolerant of rejection
    {"41-", 36, 1.5},
    {"27-2", 36, 1.0},
    {"13-1131", 36, 1.0},
    // aware of trends
    {"27-1022", 38, 2.0},
    {"11-2", 38, 1.5},
    {"13-1161", 38, 1.5},
    {"41-", 38, 0.5},
    {"15-1", 38, 0.5},
    {"27-3023", 38, 1.0},
    {"13-2051", 38, 1.0},
    {"41-3031", 38, 1.0},
    // spatial visualization
    {"17-", 45, 1.5},
    {"27-1", 45, 1.0},
    {"47-", 45, 0.5},
    {"53-2011", 45, 1.0},
    {"53-2021", 45, 1.0},
    // quick thinking
    {"33-", 30, 1.0},
    {"29-204", 30, 1.5},
    {"53-2021", 30, 2.0},
    {"53-2011", 30, 1.0},
    {"29-1214", 30, 1.5},
    {"43-5031", 30, 1.5},
    {"27-2", 30, 0.5},
    // instructing/teaching
    {"25-", 19, 2.0},
    {"27-2022", 19, 1.5},
    {"39-9031", 19, 1.5},
    {"13-1151", 19, 2.0},
    // helping others
    {"29-", 18, 0.5},
    {"31-", 18, 0.5},
    {"21-", 18, 0.5},
    // negotiating
    {"13-102", 23, 1.5},
    {"23-1011", 23, 1.0},
    {"41-902", 23, 1.5},
    {"13-1075", 23, 2.0},
    {"23-1022", 23, 2.0},
    // persuading others
    {"41-", 26, 1.0},
    {"27-3031", 26, 1.5},
    {"11-2", 26, 1.0},
    {"13-1131", 26, 1.5},
    {"23-1011", 26, 1.0},
    // gaining trust/confidence
    {"21-", 27, 1.0},
    {"29-1", 27, 0.5},
    {"13-2052", 27, 1.5},
    {"23-1011", 27, 0.5},
    {"21-2011", 27, 1.0},
};

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

double Value(const Profile& p, const Term& t)
{
    const auto i = static_cast<std::size_t>(t.index);
    switch (t.kind) {
    case K_RIASEC: return p.riasec[i];
    case K_STYLE: return p.style[i];
    case K_GWA: return p.gwa[i];
    case K_CONTEXT: return p.context[i];
    case K_THEME: return p.theme[i];
    }
    return 0.0;
}

// A theme found in full counts as far out as this many standard deviations.
constexpr double kThemeSpread = 3.0;

// The weighted mean of the rule's terms, in standard deviations, plus the
// bonuses of the occupation's groups.
double RawScore(const Profile& p, const Rule& rule)
{
    double sum = 0.0, weights = 0.0;
    for (const Term& t : rule.terms) {
        if (t.weight == 0.0)
            break;
        sum += t.weight * (t.kind == K_THEME ? kThemeSpread * Value(p, t) : Value(p, t));
        weights += std::fabs(t.weight);
    }
    double score = weights > 0.0 ? sum / weights : 0.0;
    for (const GroupBonus& b : kGroupBonuses)
        if (b.id == rule.id && StartsWith(p.soc, b.prefix))
            score += b.bonus;
    return score;
}

double Score(const Profile& p, const Rule& rule) { return (RawScore(p, rule) - rule.mean) / rule.spread; }

// How a list is chosen from its scores: the ids scoring at least the
// threshold, best first, at most the limit; when fewer reach it, the next
// best up to the minimum as long as they score above the floor (above the
// mean career); and the best id in any case, so that no list is empty.
struct ListChoice {
    double threshold;
    std::size_t limit;
    std::size_t minimum;
    double floor;
};

constexpr ListChoice kActivityChoice = {1.0, 6, 3, 0.0};
constexpr ListChoice kTraitChoice = {1.0, 6, 3, 0.0};
constexpr ListChoice kContextChoice = {1.0, 4, 2, 0.0};

// Whether a rule rests mainly on themes of the texts.
bool ThemeLed(const Rule& rule)
{
    double themes = 0.0, all = 0.0;
    for (const Term& t : rule.terms) {
        if (t.weight == 0.0)
            break;
        all += std::fabs(t.weight);
        if (t.kind == K_THEME)
            themes += std::fabs(t.weight);
    }
    return 2.0 * themes >= all;
}

template <std::size_t N>
std::vector<int> Choose(const Profile& p, const Rule (&rules)[N], const ListChoice& choice)
{
    std::vector<std::pair<double, int>> scored;
    for (std::size_t i = 0; i < N; ++i)
        scored.push_back({Score(p, rules[i]), static_cast<int>(i)});
    // Best first; equal scores keep the vocabulary's order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> ids;
    for (const auto& [score, rule] : scored) {
        if (ids.size() >= choice.limit || (score < choice.threshold && ids.size() >= choice.minimum))
            break;
        if (score >= choice.threshold) {
            ids.push_back(rules[rule].id);
            continue;
        }
        // Below the threshold only ids the ratings carry may fill up a
        // list: a theme-led id without a clear mention is not there.
        if (ThemeLed(rules[rule]) || (score < choice.floor && !ids.empty()))
            continue;
        ids.push_back(rules[rule].id);
    }
    return ids;
}

// ---------------------------------------------------------------------------
// Interests

constexpr int ARTS = 81, FINANCE = 82, SCIENCE = 83, GOVERNMENT = 84, NATURE = 85, SOCIAL = 86, BUSINESS = 87,
              GENERAL = 88, HEALTH = 89, TECHNOLOGY = 90;

struct GroupInterests {
    const char* prefix;
    int ids[3];   // 0 ends
};

// The interests of an occupation group; the row with the longest prefix
// that begins the occupation's code holds.
const GroupInterests kGroupInterests[] = {
    {"11-", {BUSINESS}},
    {"11-1031", {GOVERNMENT}},
    {"11-3021", {TECHNOLOGY, BUSINESS}},
    {"11-3031", {FINANCE, BUSINESS}},
    {"11-3051", {BUSINESS, TECHNOLOGY}},
    {"11-9013", {NATURE, BUSINESS}},
    {"11-9021", {BUSINESS, TECHNOLOGY}},
    {"11-903", {SOCIAL, BUSINESS}},
    {"11-9041", {TECHNOLOGY, BUSINESS}},
    {"11-9111", {HEALTH, BUSINESS}},
    {"11-9121", {SCIENCE, BUSINESS}},
    {"11-9131", {GOVERNMENT, BUSINESS}},
    {"11-9151", {SOCIAL, BUSINESS}},
    {"11-9161", {GOVERNMENT}},
    {"13-1", {BUSINESS}},
    {"13-1031", {FINANCE}},
    {"13-1032", {FINANCE}},
    {"13-1041", {GOVERNMENT, BUSINESS}},
    {"13-1074", {NATURE, BUSINESS}},
    {"13-1075", {BUSINESS, SOCIAL}},
    {"13-1151", {SOCIAL, BUSINESS}},
    {"13-2", {FINANCE}},
    {"13-2081", {FINANCE, GOVERNMENT}},
    {"15-1", {TECHNOLOGY}},
    {"15-2", {SCIENCE}},
    {"15-2011", {FINANCE, SCIENCE}},
    {"15-2031", {SCIENCE, BUSINESS}},
    {"17-1011", {TECHNOLOGY, ARTS}},
    {"17-1012", {ARTS, NATURE}},
    {"17-1021", {TECHNOLOGY, SCIENCE}},
    {"17-1022", {TECHNOLOGY}},
    {"17-2", {TECHNOLOGY, SCIENCE}},
    {"17-2021", {TECHNOLOGY, NATURE}},
    {"17-3", {TECHNOLOGY}},
    {"19-1", {SCIENCE, NATURE}},
    {"19-1012", {SCIENCE}},
    {"19-1021", {SCIENCE}},
    {"19-1022", {SCIENCE, HEALTH}},
    {"19-104", {SCIENCE, HEALTH}},
    {"19-2", {SCIENCE}},
    {"19-3", {SOCIAL, SCIENCE}},
    {"19-3011", {FINANCE, SCIENCE}},
    {"19-303", {SOCIAL, HEALTH}},
    {"19-3051", {GOVERNMENT, SOCIAL}},
    {"19-3094", {GOVERNMENT}},
    {"19-3093", {SOCIAL}},
    {"19-4", {SCIENCE}},
    {"19-4012", {SCIENCE, NATURE}},
    {"19-4071", {NATURE, SCIENCE}},
    {"19-4092", {SCIENCE, GOVERNMENT}},
    {"19-5", {HEALTH, SCIENCE}},
    {"21-1", {SOCIAL}},
    {"21-1011", {SOCIAL, HEALTH}},
    {"21-1018", {SOCIAL, HEALTH}},
    {"21-1022", {SOCIAL, HEALTH}},
    {"21-1023", {SOCIAL, HEALTH}},
    {"21-1091", {HEALTH, SOCIAL}},
    {"21-1094", {HEALTH, SOCIAL}},
    {"21-1092", {SOCIAL, GOVERNMENT}},
    {"21-2", {SOCIAL}},
    {"23-", {GOVERNMENT}},
    {"25-", {SOCIAL}},
    {"25-1011", {BUSINESS}},
    {"25-1021", {TECHNOLOGY}},
    {"25-1022", {SCIENCE}},
    {"25-1031", {ARTS, TECHNOLOGY}},
    {"25-1032", {TECHNOLOGY, SCIENCE}},
    {"25-1041", {NATURE, SCIENCE}},
    {"25-1042", {SCIENCE, NATURE}},
    {"25-1043", {NATURE, SCIENCE}},
    {"25-105", {SCIENCE}},
    {"25-106", {SOCIAL}},
    {"25-1063", {FINANCE, SOCIAL}},
    {"25-1065", {GOVERNMENT, SOCIAL}},
    {"25-107", {HEALTH}},
    {"25-1111", {GOVERNMENT}},
    {"25-1112", {GOVERNMENT}},
    {"25-112", {ARTS}},
    {"25-1125", {SOCIAL}},
    {"25-1126", {SOCIAL}},
    {"25-1192", {SOCIAL, HEALTH}},
    {"25-1193", {HEALTH, SOCIAL}},
    {"25-1194", {TECHNOLOGY, SOCIAL}},
    {"25-4", {ARTS}},
    {"25-4022", {GENERAL, SOCIAL}},
    {"25-4031", {GENERAL}},
    {"25-9021", {NATURE, SOCIAL}},
    {"27-1", {ARTS}},
    {"27-2", {ARTS}},
    {"27-202", {GENERAL, HEALTH}},
    {"27-2023", {GENERAL}},
    {"27-3", {ARTS}},
    {"27-3023", {GENERAL, GOVERNMENT}},
    {"27-3031", {BUSINESS, ARTS}},
    {"27-3042", {TECHNOLOGY, ARTS}},
    {"27-3091", {GENERAL, ARTS}},
    {"27-3092", {GOVERNMENT, GENERAL}},
    {"27-4", {TECHNOLOGY, ARTS}},
    {"29-", {HEALTH}},
    {"29-1131", {NATURE, HEALTH}},
    {"29-2056", {NATURE, HEALTH}},
    {"31-", {HEALTH}},
    {"31-9096", {NATURE, HEALTH}},
    {"33-", {GOVERNMENT}},
    {"33-9", {GENERAL}},
    {"33-9011", {NATURE, GOVERNMENT}},
    {"33-9021", {GOVERNMENT, GENERAL}},
    {"33-9092", {HEALTH, GENERAL}},
    {"33-3031", {NATURE, GOVERNMENT}},
    {"35-", {GENERAL}},
    {"35-1", {BUSINESS, ARTS}},
    {"35-2", {ARTS}},
    {"35-2021", {GENERAL}},
    {"37-1", {BUSINESS}},
    {"37-1012", {NATURE, BUSINESS}},
    {"37-2", {GENERAL}},
    {"37-2021", {NATURE}},
    {"37-3", {NATURE}},
    {"39-1", {BUSINESS}},
    {"39-2", {NATURE}},
    {"39-3", {GENERAL}},
    {"39-3021", {TECHNOLOGY, ARTS}},
    {"39-3092", {ARTS}},
    {"39-4", {SOCIAL, HEALTH}},
    {"39-4031", {BUSINESS, SOCIAL}},
    {"39-5", {ARTS}},
    {"39-5094", {HEALTH, ARTS}},
    {"39-6", {GENERAL}},
    {"39-7", {GENERAL}},
    {"39-9011", {SOCIAL}},
    {"39-9031", {HEALTH}},
    {"39-9032", {SOCIAL}},
    {"39-9041", {SOCIAL}},
    {"41-", {BUSINESS}},
    {"41-3021", {FINANCE, BUSINESS}},
    {"41-3031", {FINANCE}},
    {"41-3041", {GENERAL, BUSINESS}},
    {"41-4011", {TECHNOLOGY, BUSINESS}},
    {"41-902", {BUSINESS, FINANCE}},
    {"41-9031", {TECHNOLOGY, BUSINESS}},
    {"41-9012", {ARTS}},
    {"43-", {BUSINESS}},
    {"43-2", {GENERAL}},
    {"43-3", {FINANCE}},
    {"43-4011", {FINANCE}},
    {"43-4031", {GOVERNMENT}},
    {"43-4041", {FINANCE}},
    {"43-4061", {GOVERNMENT}},
    {"43-4121", {GENERAL}},
    {"43-4131", {FINANCE}},
    {"43-4141", {FINANCE}},
    {"43-5031", {GOVERNMENT}},
    {"43-6012", {GOVERNMENT, BUSINESS}},
    {"43-6013", {HEALTH, BUSINESS}},
    {"43-9031", {ARTS, TECHNOLOGY}},
    {"43-9041", {FINANCE}},
    {"43-9081", {GENERAL}},
    {"43-9111", {SCIENCE}},
    {"45-", {NATURE}},
    {"47-", {TECHNOLOGY}},
    {"47-4011", {TECHNOLOGY, GOVERNMENT}},
    {"49-", {TECHNOLOGY}},
    {"49-9063", {ARTS, TECHNOLOGY}},
    {"51-", {TECHNOLOGY}},
    {"51-3", {GENERAL}},
    {"51-3011", {ARTS}},
    {"51-6052", {ARTS}},
    {"51-7011", {ARTS, TECHNOLOGY}},
    {"51-9071", {ARTS}},
    {"51-908", {HEALTH, TECHNOLOGY}},
    {"51-9151", {ARTS, TECHNOLOGY}},
    {"51-9194", {ARTS, TECHNOLOGY}},
    {"53-", {TECHNOLOGY}},
    {"53-1", {BUSINESS}},
    {"53-2031", {GENERAL}},
    {"53-3011", {HEALTH}},
    {"53-3031", {BUSINESS}},
    {"53-3051", {GENERAL}},
    {"53-6", {GENERAL}},
    {"53-706", {GENERAL}},
    {"53-7081", {GENERAL}},
};

// Strong interest scores add the interest they stand for, so that, for
// example, an artistic engineer also lists the arts.
struct ScoreInterest {
    Riasec letter;
    double minimum;
    int id;
};

const ScoreInterest kScoreInterests[] = {
    {A, 4.5, ARTS},
    {I, 5.0, SCIENCE},
    {E, 5.0, BUSINESS},
    {S, 5.5, SOCIAL},
};

// Without a group row, the code's first letter decides.
const int kLetterInterest[ONET_RIASEC_COUNT] = {TECHNOLOGY, SCIENCE, ARTS, SOCIAL, BUSINESS, BUSINESS};

constexpr std::size_t kMaxInterests = 3;

std::vector<int> Interests(const OnetOccupation& o)
{
    std::vector<int> ids;
    const GroupInterests* best = nullptr;
    for (const GroupInterests& row : kGroupInterests)
        if (StartsWith(o.onetCode, row.prefix) && (!best || std::strlen(row.prefix) > std::strlen(best->prefix)))
            best = &row;
    if (best)
        for (int id : best->ids)
            if (id)
                ids.push_back(id);
    for (const ScoreInterest& s : kScoreInterests)
        if (o.riasec[static_cast<std::size_t>(s.letter)] >= s.minimum && ids.size() < kMaxInterests &&
            std::find(ids.begin(), ids.end(), s.id) == ids.end())
            ids.push_back(s.id);
    if (ids.empty() && o.highPoints[0] >= 1)
        ids.push_back(kLetterInterest[o.highPoints[0] - 1]);
    if (ids.empty())
        ids.push_back(GENERAL);
    return ids;
}

// ---------------------------------------------------------------------------
// Personality-type percentages

// Each pair's first percentage: a base plus percentage points per standard
// deviation of interest scores and work styles; the second is 100 minus it.
struct PairTerm {
    Kind kind;   // K_RIASEC or K_STYLE
    int index;
    double points;
};

struct PairModel {
    double base;
    PairTerm terms[8];
};

const PairModel kPairs[4] = {
    // E (against I): enterprising and social interests, social orientation
    {49, {{K_RIASEC, E, 8}, {K_RIASEC, S, 6}, {K_RIASEC, I, -5}, {K_STYLE, STYLE_SOCIAL, 4}}},
    // S (against N): realistic and conventional against artistic and
    // investigative interests and innovation
    {62, {{K_RIASEC, R, 7}, {K_RIASEC, C, 5}, {K_RIASEC, A, -9}, {K_RIASEC, I, -5}, {K_STYLE, STYLE_INNOVATION, -3}}},
    // T (against F): investigative, realistic and enterprising against
    // social and artistic interests; analytical thinking against concern
    // for others
    {50,
     {{K_RIASEC, I, 6},
      {K_RIASEC, R, 5},
      {K_RIASEC, E, 3},
      {K_RIASEC, S, -8},
      {K_RIASEC, A, -4},
      {K_STYLE, STYLE_ANALYTICAL, 4},
      {K_STYLE, STYLE_CONCERN, -5}}},
    // J (against P): conventional against artistic interests; dependability
    // and attention to detail against adaptability
    {56,
     {{K_RIASEC, C, 7},
      {K_RIASEC, A, -7},
      {K_STYLE, STYLE_DEPENDABILITY, 3},
      {K_STYLE, STYLE_DETAIL, 3},
      {K_STYLE, STYLE_ADAPTABILITY, -3}}},
};

constexpr int kLowestPercent = 5;
constexpr int kHighestPercent = 95;

std::array<int, CAREER_STYLE_COUNT> Percentages(const Profile& p)
{
    std::array<int, CAREER_STYLE_COUNT> percent{};
    for (int pair = 0; pair < 4; ++pair) {
        double value = kPairs[pair].base;
        for (const PairTerm& t : kPairs[pair].terms) {
            if (t.points == 0)
                break;
            const auto i = static_cast<std::size_t>(t.index);
            value += t.points * (t.kind == K_RIASEC ? p.riasec[i] : p.style[i]);
        }
        const int first = std::clamp(static_cast<int>(std::lround(value)), kLowestPercent, kHighestPercent);
        percent[static_cast<std::size_t>(2 * pair)] = first;
        percent[static_cast<std::size_t>(2 * pair + 1)] = 100 - first;
    }
    return percent;
}

// ---------------------------------------------------------------------------
// Categories

// The categories a counsellor would consider for an occupation group; the
// row with the longest prefix that begins the occupation's code holds, and
// the overlap of the lists picks among its categories. Groups without a
// row (food serving, cleaning, most protective service) have none.
constexpr int kNoCategory = -1;

struct GroupCategories {
    const char* prefix;
    int categories[5];   // kNoCategory ends
};

enum : int {
    ANALYTICAL = 0,
    CREATIVE,
    DESIGN,
    GENERAL_DETAIL,
    ENTREPRENEURIAL,
    ACADEMIC,
    MEDICAL,
    HELPING,
    LEADING,
    LEGAL,
    MANAGERIAL,
    PROBLEM_SOLVING,
    RESEARCH,
    SALES,
    TEACHING,
    TECHNICAL_DETAIL
};

#define CATS(...)                \
    {                            \
        __VA_ARGS__, kNoCategory \
    }

const GroupCategories kGroupCategories[] = {
    {"11-", CATS(MANAGERIAL)},
    {"11-1011", CATS(LEADING, MANAGERIAL)},
    {"11-1031", CATS(LEADING)},
    {"11-2", CATS(LEADING, MANAGERIAL)},
    {"11-2032", CATS(LEADING)},
    {"11-2033", CATS(LEADING)},
    {"11-9121", CATS(MANAGERIAL, RESEARCH)},
    {"13-1", CATS(ANALYTICAL, PROBLEM_SOLVING, MANAGERIAL)},
    {"13-1011", CATS(SALES, LEADING)},
    {"13-102", CATS(SALES, ANALYTICAL)},
    {"13-103", CATS(ANALYTICAL)},
    {"13-1041", CATS(ANALYTICAL)},
    {"13-1051", CATS(ANALYTICAL)},
    {"13-1075", CATS(MANAGERIAL, LEGAL)},
    {"13-1111", CATS(PROBLEM_SOLVING)},
    {"13-1121", CATS(MANAGERIAL)},
    {"13-1131", CATS(LEADING, SALES)},
    {"13-1151", CATS(TEACHING)},
    {"13-1161", CATS(ANALYTICAL, PROBLEM_SOLVING)},
    {"13-2", CATS(ANALYTICAL, PROBLEM_SOLVING)},
    {"13-2052", CATS(SALES, ANALYTICAL)},
    {"13-2071", CATS(HELPING, ANALYTICAL)},
    {"13-2072", CATS(SALES, ANALYTICAL)},
    {"15-1", CATS(PROBLEM_SOLVING, DESIGN)},
    {"15-1211", CATS(PROBLEM_SOLVING)},
    {"15-1212", CATS(PROBLEM_SOLVING)},
    {"15-1221", CATS(RESEARCH, PROBLEM_SOLVING)},
    {"15-123", CATS(TECHNICAL_DETAIL, PROBLEM_SOLVING)},
    {"15-1242", CATS(PROBLEM_SOLVING, TECHNICAL_DETAIL)},
    {"15-1244", CATS(PROBLEM_SOLVING, TECHNICAL_DETAIL)},
    {"15-2", CATS(RESEARCH, PROBLEM_SOLVING, ANALYTICAL)},
    {"15-2031", CATS(PROBLEM_SOLVING)},
    {"17-1", CATS(DESIGN)},
    {"17-1022", CATS(TECHNICAL_DETAIL)},
    {"17-2", CATS(DESIGN, PROBLEM_SOLVING)},
    {"17-3", CATS(TECHNICAL_DETAIL, DESIGN)},
    {"19-1", CATS(RESEARCH)},
    {"19-2", CATS(RESEARCH)},
    {"19-3", CATS(RESEARCH, PROBLEM_SOLVING)},
    {"19-303", CATS(HELPING, RESEARCH)},
    {"19-3051", CATS(DESIGN)},
    {"19-4", CATS(TECHNICAL_DETAIL)},
    {"19-5", CATS(ANALYTICAL, TECHNICAL_DETAIL)},
    {"21-1", CATS(HELPING)},
    {"21-1091", CATS(TEACHING, HELPING)},
    {"21-2", CATS(HELPING, LEADING)},
    {"23-", CATS(LEGAL)},
    {"25-1", CATS(ACADEMIC)},
    {"25-2", CATS(TEACHING)},
    {"25-3", CATS(TEACHING)},
    {"25-4", CATS(GENERAL_DETAIL, RESEARCH)},
    {"25-4012", CATS(MANAGERIAL)},
    {"25-4022", CATS(GENERAL_DETAIL)},
    {"25-9", CATS(TEACHING, GENERAL_DETAIL)},
    {"27-1", CATS(CREATIVE, DESIGN)},
    {"27-1021", CATS(DESIGN, CREATIVE)},
    {"27-2", CATS(CREATIVE)},
    {"27-2012", CATS(CREATIVE, MANAGERIAL)},
    {"27-2022", CATS(TEACHING)},
    {"27-2023", CATS(ANALYTICAL)},
    {"27-3", CATS(CREATIVE)},
    {"27-3023", CATS(CREATIVE, RESEARCH)},
    {"27-3031", CATS(LEADING)},
    {"27-3042", CATS(CREATIVE, GENERAL_DETAIL)},
    {"27-3091", CATS(CREATIVE, GENERAL_DETAIL)},
    {"27-3092", CATS(GENERAL_DETAIL)},
    {"27-4", CATS(TECHNICAL_DETAIL, CREATIVE)},
    // Practitioners who diagnose and treat; nurses and therapists help.
    {"29-1", CATS(MEDICAL, HELPING)},
    {"29-10", CATS(MEDICAL)},
    {"29-1051", CATS(GENERAL_DETAIL)},
    {"29-1071", CATS(MEDICAL)},
    {"29-112", CATS(HELPING)},
    {"29-1131", CATS(MEDICAL)},
    {"29-1141", CATS(HELPING)},
    {"29-115", CATS(MEDICAL)},
    {"29-116", CATS(MEDICAL)},
    {"29-117", CATS(MEDICAL)},
    {"29-12", CATS(MEDICAL)},
    {"29-1292", CATS(TECHNICAL_DETAIL)},
    {"29-2", CATS(TECHNICAL_DETAIL, HELPING)},
    {"29-2072", CATS(GENERAL_DETAIL)},
    {"29-9", CATS(ANALYTICAL, TECHNICAL_DETAIL, GENERAL_DETAIL, HELPING)},
    {"29-9099", CATS(MEDICAL, HELPING)},
    {"31-", CATS(HELPING)},
    {"31-909", CATS(TECHNICAL_DETAIL, HELPING, GENERAL_DETAIL)},
    {"31-9094", CATS(GENERAL_DETAIL)},
    {"33-1", CATS(MANAGERIAL)},
    {"33-2011", CATS(HELPING, TECHNICAL_DETAIL)},
    {"33-202", CATS(ANALYTICAL)},
    {"33-3021", CATS(PROBLEM_SOLVING)},
    {"33-9021", CATS(PROBLEM_SOLVING)},
    {"35-1011", CATS(CREATIVE)},
    {"35-1012", CATS(MANAGERIAL)},
    {"37-1", CATS(MANAGERIAL)},
    {"39-1", CATS(MANAGERIAL)},
    {"39-2", CATS(HELPING)},
    {"39-4011", CATS(TECHNICAL_DETAIL)},
    {"39-4021", CATS(HELPING)},
    {"39-4031", CATS(HELPING, MANAGERIAL)},
    {"39-5", CATS(CREATIVE, HELPING)},
    {"39-7", CATS(TEACHING)},
    {"39-9011", CATS(HELPING, TEACHING)},
    {"39-9031", CATS(TEACHING)},
    {"39-9032", CATS(TEACHING, HELPING)},
    {"39-9041", CATS(HELPING)},
    {"41-", CATS(SALES)},
    {"41-1", CATS(SALES, MANAGERIAL)},
    {"41-9012", CATS(CREATIVE)},
    {"43-", CATS(GENERAL_DETAIL)},
    {"43-1", CATS(MANAGERIAL, GENERAL_DETAIL)},
    {"45-", CATS(TECHNICAL_DETAIL)},
    {"45-1", CATS(MANAGERIAL)},
    {"45-2011", CATS(ANALYTICAL)},
    {"47-", CATS(TECHNICAL_DETAIL)},
    {"47-1", CATS(MANAGERIAL, TECHNICAL_DETAIL)},
    {"47-4011", CATS(ANALYTICAL, TECHNICAL_DETAIL)},
    {"49-", CATS(TECHNICAL_DETAIL)},
    {"49-1", CATS(MANAGERIAL, TECHNICAL_DETAIL)},
    {"51-", CATS(TECHNICAL_DETAIL)},
    {"51-1", CATS(MANAGERIAL)},
    {"51-9061", CATS(ANALYTICAL, TECHNICAL_DETAIL)},
    {"51-9071", CATS(CREATIVE, TECHNICAL_DETAIL)},
    {"53-", CATS(TECHNICAL_DETAIL)},
    {"53-1", CATS(MANAGERIAL)},
    {"53-2031", CATS(HELPING)},
    {"53-6051", CATS(ANALYTICAL)},
};

#undef CATS

// Occupations the categories' own descriptions name as examples belong to
// those categories whatever their lists; the longest prefix holds.
struct NamedCategory {
    const char* prefix;
    int category;
};

const NamedCategory kNamedCategories[] = {
    {"13-2011", ANALYTICAL},
    {"13-202", ANALYTICAL},
    {"13-103", ANALYTICAL},
    {"47-4011", ANALYTICAL},
    {"53-6051", ANALYTICAL},
    {"45-2011", ANALYTICAL},
    {"13-1041", ANALYTICAL},
    {"27-3043", CREATIVE},
    {"27-1013", CREATIVE},
    {"27-2042", CREATIVE},
    {"27-2011", CREATIVE},
    {"17-2", DESIGN},
    {"17-1011", DESIGN},
    {"19-3051", DESIGN},
    {"25-4022", GENERAL_DETAIL},
    {"29-1051", GENERAL_DETAIL},
    {"29-2072", GENERAL_DETAIL},
    {"25-1", ACADEMIC},
    {"29-12", MEDICAL},
    {"29-102", MEDICAL},
    {"29-1031", MEDICAL},
    {"29-1131", MEDICAL},
    {"21-10", HELPING},
    {"19-3033", HELPING},
    {"29-1141", HELPING},
    {"29-112", HELPING},
    {"11-1011", LEADING},
    {"13-1131", LEADING},
    {"27-3031", LEADING},
    {"23-1011", LEGAL},
    {"23-102", LEGAL},
    {"23-2011", LEGAL},
    {"25-4012", MANAGERIAL},
    {"13-1111", PROBLEM_SOLVING},
    {"15-1211", PROBLEM_SOLVING},
    {"15-2031", PROBLEM_SOLVING},
    {"33-3021", PROBLEM_SOLVING},
    {"19-102", RESEARCH},
    {"19-2011", RESEARCH},
    {"19-3093", RESEARCH},
    {"15-2021", RESEARCH},
    {"41-3", SALES},
    {"41-4", SALES},
    {"41-9022", SALES},
    {"13-102", SALES},
    {"25-2", TEACHING},
    {"13-1151", TEACHING},
    {"29-1292", TECHNICAL_DETAIL},
    {"17-1022", TECHNICAL_DETAIL},
    {"53-201", TECHNICAL_DETAIL},
};

template <typename Row>
const Row* LongestPrefix(const Row* rows, std::size_t count, const std::string& code)
{
    const Row* best = nullptr;
    for (std::size_t i = 0; i < count; ++i)
        if (StartsWith(code, rows[i].prefix) && (!best || std::strlen(rows[i].prefix) > std::strlen(best->prefix)))
            best = &rows[i];
    return best;
}

// Managers, business specialists and sales workers of whom many work for
// themselves may also be entrepreneurs. Residual "all other" groups (BLS
// codes ending in 9) are left to their rows: their share is the group's.
constexpr double kEntrepreneurSelfEmployed = 35.0;
const char* const kEntrepreneurGroups[] = {"11-", "13-1", "41-"};

unsigned CategoryCandidates(const OnetOccupation& o)
{
    const GroupCategories* best = LongestPrefix(kGroupCategories, std::size(kGroupCategories), o.onetCode);
    unsigned mask = 0;
    if (best)
        for (int c : best->categories) {
            if (c == kNoCategory)
                break;
            mask |= 1u << c;
        }
    if (o.selfEmployedPercent >= kEntrepreneurSelfEmployed && !o.blsCode.empty() && o.blsCode.back() != '9')
        for (const char* group : kEntrepreneurGroups)
            if (StartsWith(o.onetCode, group))
                mask |= 1u << ENTREPRENEURIAL;
    return mask;
}

// ---------------------------------------------------------------------------
// Neighbours for occupations that lack data

constexpr std::size_t kNeighbours = 5;
constexpr std::size_t kGroupDonors = 3;

double Distance(const OnetOccupation& a, const OnetOccupation& b)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < ONET_RIASEC_COUNT; ++i)
        sum += (a.riasec[i] - b.riasec[i]) * (a.riasec[i] - b.riasec[i]);
    return std::sqrt(sum);
}

// The occupations that stand in for occupation i: the nearest in interest
// scores among those that have the data, within its minor group (e.g.
// 29-1), else its major group (29), else all occupations.
template <typename Has>
std::vector<std::size_t> Neighbours(const std::vector<OnetOccupation>& all, std::size_t i, Has has)
{
    for (std::size_t length : {4u, 2u, 0u}) {
        std::vector<std::size_t> donors;
        for (std::size_t j = 0; j < all.size(); ++j)
            if (j != i && has(all[j]) && all[j].onetCode.compare(0, length, all[i].onetCode, 0, length) == 0)
                donors.push_back(j);
        if (donors.size() < kGroupDonors && length > 0)
            continue;
        std::stable_sort(donors.begin(), donors.end(), [&](std::size_t a, std::size_t b) {
            return Distance(all[i], all[a]) < Distance(all[i], all[b]);
        });
        if (donors.size() > kNeighbours)
            donors.resize(kNeighbours);
        return donors;
    }
    return {};
}

}   // namespace

double OnetAttributeModel::MinimumCategoryFit() { return 0.2; }

double OnetAttributeModel::MinimumCategoryShare() { return 0.25; }

std::vector<int> OnetAttributeModel::CodeIds(const std::array<int, ONET_CODE_LETTERS>& highPoints)
{
    std::vector<int> ids;
    for (int point : highPoints) {
        if (point < 1 || point > ONET_RIASEC_COUNT)
            break;
        const int id = 90 + point;   // 91 Realistic .. 96 Conventional
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            break;
        ids.push_back(id);
    }
    return ids;
}

int OnetAttributeModel::BestCategory(const std::vector<int>& activities, const std::vector<int>& traits,
                                     const std::vector<int>& contexts, unsigned candidates)
{
    const std::size_t own = activities.size() + traits.size() + contexts.size();
    int best = CAREER_CATEGORY_NONE;
    double bestFit = MinimumCategoryFit() - 1e-9;
    for (int c = 0; c < CAREER_CATEGORY_COUNT; ++c) {
        if (!(candidates & (1u << c)))
            continue;
        const CareerCategory& row = g_CareerCategories[c];
        std::size_t shared = 0, size = 0;
        auto overlap = [&](const int* list, const std::vector<int>& mine) {
            for (const int* id = list; *id != ATTR_END; ++id) {
                ++size;
                if (std::find(mine.begin(), mine.end(), *id) != mine.end())
                    ++shared;
            }
        };
        overlap(row.activities, activities);
        overlap(row.traits, traits);
        overlap(row.contexts, contexts);
        // Merged in at load, a category's lists should mostly confirm the
        // career's own: it must already hold enough of the category's ids.
        if (own == 0 || size == 0 || static_cast<double>(shared) < MinimumCategoryShare() * static_cast<double>(size))
            continue;
        const double fit =
            static_cast<double>(shared) / std::sqrt(static_cast<double>(own) * static_cast<double>(size));
        if (fit > bestFit) {
            bestFit = fit;
            best = c;
        }
    }
    return best;
}

namespace {

// The standardized features of every occupation, with the styles,
// activities and context of those that lack them taken from their
// neighbours; derived[i] says which parts occupation i lacked.
std::vector<Profile> Profiles(const std::vector<OnetOccupation>& occupations, std::vector<OnetAttributes>& derived)
{
    const std::size_t n = occupations.size();
    std::vector<ActivityFeatures> activity(n);
    for (std::size_t i = 0; i < n; ++i)
        activity[i] = FeaturesOfActivities(occupations[i].activities);

    derived.assign(n, OnetAttributes());
    std::vector<Profile> profiles(n);
    for (std::size_t i = 0; i < n; ++i) {
        const OnetOccupation& o = occupations[i];
        OnetAttributes& a = derived[i];

        std::array<double, ONET_STYLE_COUNT> styles = o.styles;
        if (o.stylesSource == OnetSource::None) {
            a.derivedStyles = true;
            const auto donors =
                Neighbours(occupations, i, [](const OnetOccupation& d) { return d.stylesSource != OnetSource::None; });
            for (std::size_t s = 0; s < ONET_STYLE_COUNT; ++s) {
                styles[s] = donors.empty() ? kStyles[s].mean : 0.0;
                for (std::size_t d : donors)
                    styles[s] += occupations[d].styles[s] / static_cast<double>(donors.size());
            }
        }
        ActivityFeatures acts = activity[i];
        if (o.activitiesSource == OnetSource::None) {
            a.derivedActivities = true;
            const auto donors = Neighbours(
                occupations, i, [](const OnetOccupation& d) { return d.activitiesSource != OnetSource::None; });
            for (std::size_t g = 0; g < GWA_COUNT; ++g) {
                acts.share[g] = donors.empty() ? kGwa[g].mean : 0.0;
                for (std::size_t d : donors)
                    acts.share[g] += activity[d].share[g] / static_cast<double>(donors.size());
            }
            for (std::size_t t = 0; t < THEME_COUNT; ++t) {
                acts.theme[t] = 0.0;
                for (std::size_t d : donors)
                    acts.theme[t] += activity[d].theme[t] / static_cast<double>(donors.size());
            }
        }
        std::array<double, ONET_CONTEXT_COUNT> context = o.context;
        if (o.contextSource == OnetSource::None) {
            a.derivedContext = true;
            const auto donors =
                Neighbours(occupations, i, [](const OnetOccupation& d) { return d.contextSource != OnetSource::None; });
            for (std::size_t c = 0; c < ONET_CONTEXT_COUNT; ++c) {
                context[c] = donors.empty() ? kContext[c].mean : 0.0;
                for (std::size_t d : donors)
                    context[c] += occupations[d].context[c] / static_cast<double>(donors.size());
            }
        }

        Profile& p = profiles[i];
        p.soc = o.onetCode;
        for (std::size_t r = 0; r < ONET_RIASEC_COUNT; ++r)
            p.riasec[r] = Standard(o.riasec[r], kRiasec[r]);
        for (std::size_t s = 0; s < ONET_STYLE_COUNT; ++s)
            p.style[s] = Standard(styles[s], kStyles[s]);
        for (std::size_t g = 0; g < GWA_COUNT; ++g)
            p.gwa[g] = Standard(acts.share[g], kGwa[g], kShareLimit);
        for (std::size_t c = 0; c < ONET_CONTEXT_COUNT; ++c)
            p.context[c] = Standard(context[c], kContext[c]);
        const std::string description = Normalized(o.description);
        for (std::size_t t = 0; t < THEME_COUNT; ++t)
            p.theme[t] =
                std::min(1.0, acts.theme[t] + (Mentions(description, static_cast<Theme>(t)) ? kThemeDescription : 0.0));
    }
    return profiles;
}

template <std::size_t N>
void AddSpreads(const std::vector<Profile>& profiles, const Rule (&rules)[N], std::vector<OnetScoreSpread>& out)
{
    for (const Rule& rule : rules) {
        double sum = 0.0, squares = 0.0;
        for (const Profile& p : profiles) {
            const double raw = RawScore(p, rule);
            sum += raw;
            squares += raw * raw;
        }
        const double n = static_cast<double>(std::max<std::size_t>(profiles.size(), 1));
        const double mean = sum / n;
        out.push_back({rule.id, mean, std::sqrt(std::max(0.0, squares / n - mean * mean))});
    }
}

}   // namespace

std::vector<OnetScoreSpread> OnetAttributeModel::RawScoreSpreads(const std::vector<OnetOccupation>& occupations)
{
    std::vector<OnetAttributes> derived;
    const std::vector<Profile> profiles = Profiles(occupations, derived);
    std::vector<OnetScoreSpread> out;
    AddSpreads(profiles, kActivityRules, out);
    AddSpreads(profiles, kTraitRules, out);
    AddSpreads(profiles, kContextRules, out);
    return out;
}

std::vector<OnetAttributes> OnetAttributeModel::Map(const std::vector<OnetOccupation>& occupations) const
{
    std::vector<OnetAttributes> out;
    const std::vector<Profile> profiles = Profiles(occupations, out);
    for (std::size_t i = 0; i < occupations.size(); ++i) {
        const OnetOccupation& o = occupations[i];
        const Profile& p = profiles[i];
        OnetAttributes& a = out[i];
        a.codeIds = CodeIds(o.highPoints);
        a.interestIds = Interests(o);
        a.activityIds = Choose(p, kActivityRules, kActivityChoice);
        a.traitIds = Choose(p, kTraitRules, kTraitChoice);
        a.contextIds = Choose(p, kContextRules, kContextChoice);
        a.stylePercent = Percentages(p);
        const NamedCategory* named = LongestPrefix(kNamedCategories, std::size(kNamedCategories), o.onetCode);
        a.category =
            named ? named->category : BestCategory(a.activityIds, a.traitIds, a.contextIds, CategoryCandidates(o));
    }
    return out;
}
