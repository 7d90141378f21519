/*
 * Holds the constant data behind the attribute lists and pop-ups: six tables of name, id and
 * description, then a colour array. CAttrTable scans a table from its first row and stops at the
 * null name, so the closing row must stay last and a row placed after it would never be found. Row
 * order is also display order when a whole table is listed. The first id matters too: 63 selects
 * the taller plain pop-up and 91 the five-part layout. Descriptions are inserted into RTF
 * unescaped, so a backslash or brace in one acts as markup, as the style profiles intend.
 */
#include "vocabulary/AttrTables.h"

// Descriptions are written for the students who read them in the pop-ups:
// one plain sentence for the four attribute lists, a short formatted
// profile for each preference style and a five-part summary for each
// occupational type.

const AttrEntry g_InterestTable[] = {
    {"Arts", 81,
     "Interests related to the arts including painting, sculpture, music, theater, dance, film, literature, and "
     "design."},
    {"Business", 87,
     "Interests related to business including management, marketing, sales, advertising, and running a company or "
     "organization."},
    {"Finance", 82,
     "Interests related to money and finance including banking, investing, accounting, insurance, and economics."},
    {"General Interest", 88,
     "Interests that reach across many fields, such as current events, travel, communication, and learning about a "
     "wide range of subjects."},
    {"Health and Medicine", 89,
     "Interests related to health and medicine including the human body, illness and its treatment, nutrition, "
     "fitness, and patient care."},
    {"Plants and Animals", 85,
     "Interests related to living things including plants, animals, farming, forestry, gardening, and the natural "
     "environment."},
    {"Government and Politics", 84,
     "Interests related to government and politics including law, public policy, elections, public service, and "
     "international affairs."},
    {"Science", 83,
     "Interests related to science including biology, chemistry, physics, earth science, astronomy, and mathematics."},
    {"Social Behavior", 86,
     "Interests related to how people think and act including psychology, sociology, anthropology, education, and "
     "human relationships."},
    {"Technology", 90, "Interests related to technology including engineering, electronics, computers, and mechanics."},
    {nullptr, ATTR_END, nullptr},
};

// Rows follow neither alphabet nor id, and the ids have gaps: 28 belongs to g_ContextTable, while
// 45 sits here between 29 and 30. An id is therefore found by scanning and can't serve as an
// index. For example, a pop-up request for "analyzing..." is cut to "analyzing", matches the
// second row, and gets the plain template at height 202, because the first id here, 13, is neither
// 63 nor 91. The longest name, "gaining trust/confidence", has 24 characters, so with dots and
// terminator it takes 28 of the 40 bytes FillListBoxFromIds sets aside.
const AttrEntry g_ActivityTable[] = {
    {"abstract thinking", 13,
     "Working with ideas, theories, and concepts that are not tied to concrete objects or to the situation at hand."},
    {"analyzing", 16,
     "Breaking information or problems into their parts to examine them closely and understand how they fit together."},
    {"concentrating", 17,
     "Keeping your attention focused on one task for long periods of time without being distracted."},
    {"coordinating/planning", 24,
     "Organizing people, resources, and schedules so that tasks and projects are finished on time."},
    {"making decisions", 20,
     "Weighing the available choices and information and then committing to a course of action."},
    {"attention to details", 14, "Being careful and thorough with small points so that work is accurate and complete."},
    {"using equipment", 25,
     "Operating, controlling, or maintaining tools, machines, instruments, vehicles, or other equipment."},
    {"gaining trust/confidence", 27,
     "Earning the trust of others so that they feel comfortable relying on you and sharing information with you."},
    {"helping others", 18, "Assisting, caring for, or providing services to people who need support."},
    {"instructing/teaching", 19,
     "Showing or explaining to others how to do something, or helping them understand new material."},
    {"leading others", 21, "Guiding and directing a group of people toward shared goals."},
    {"active listening", 15,
     "Giving full attention to what others are saying, asking questions, and making sure you understand their point of "
     "view."},
    {"motivating others", 22, "Encouraging people and building their enthusiasm so that they do their best work."},
    {"negotiating", 23, "Discussing differences with others to reach an agreement that both sides can accept."},
    {"persuading others", 26,
     "Convincing people to change their minds, take an action, or accept an idea or a product."},
    {"problem solving", 29,
     "Identifying problems, looking for possible solutions, and choosing and carrying out the best one."},
    {"spatial visualization", 45,
     "Picturing in your mind how objects look from different angles or how parts will fit together when they are "
     "arranged or moved."},
    {"quick thinking", 30,
     "Reacting rapidly and sensibly to new information or to situations that change without warning."},
    {nullptr, ATTR_END, nullptr},
};

// Ids run from 31 to 53 in mixed order, and a few numbers inside that range live elsewhere: 39 is
// in g_ContextTable and 45 in g_ActivityTable. Asking this table for 45 gives a null name, which
// FillListBoxFromIds skips but FillRatedListBox shows as a weight with no name beside it. Names
// are compared whole and case-sensitively, so "creative" yields 31 while "Creative" yields
// ATTR_END. The slash in names such as "driven/ambitious" is part of the name, and a lookup for
// "driven" alone fails. Rewording a name here therefore breaks lookups that still use the old
// text.
const AttrEntry g_TraitTable[] = {
    {"assertive/aggressive", 40, "Willing to speak up, state your views forcefully, and push to get what you want."},
    {"good at communicating", 52, "Able to express ideas clearly and effectively when speaking or writing to others."},
    {"self-confident", 43, "Sure of your own abilities and judgment, even when facing challenges or criticism."},
    {"creative", 31, "Able to come up with original ideas and new ways of doing things."},
    {"intellectually curious", 35, "Eager to learn new things and to understand how and why things work."},
    {"driven/ambitious", 47, "Strongly motivated to reach goals, get ahead, and succeed."},
    {"self-motivated", 48, "Able to start and finish work on your own without needing others to push you."},
    {"manually dexterous", 41,
     "Skilled at using your hands and fingers to handle, assemble, or work with small objects precisely."},
    {"open-minded", 37, "Willing to consider new ideas, opinions, and ways of doing things that differ from your own."},
    {"organized", 32, "Able to keep things, information, and time in order so that work runs smoothly."},
    {"patient/persevering", 33,
     "Able to stay calm and keep working steadily toward a goal despite delays, difficulties, or setbacks."},
    {"good with people", 44, "Comfortable around others and able to get along with many different kinds of people."},
    {"tolerant of rejection", 36, "Able to hear no or face disappointment without losing confidence or giving up."},
    {"sensitive to others", 42, "Aware of the feelings and needs of other people and quick to respond to them."},
    {"aware of trends", 38,
     "Alert to changes in fashion, technology, markets, or society and to what they may mean for the future."},
    {"good at math", 46, "Skilled at working with numbers, calculations, and mathematical reasoning."},
    {"talented artistically", 49,
     "Gifted at creating visual art such as drawings, paintings, photographs, or designs."},
    {"talented at performing", 51,
     "Gifted at entertaining an audience through acting, music, dance, public speaking, or other performance."},
    {"good at writing", 53, "Able to write clearly, correctly, and in a way that holds a reader's interest."},
    {nullptr, ATTR_END, nullptr},
};

// Ids 55 to 62 are all here, together with 28, 39 and 72, which lie outside that run. A new row
// needs an id that no other table uses, and neither 97 nor 98, since those stand for no choice and
// for the end of a list. The closing row carries ATTR_END as its id, yet NameFromId(ATTR_END)
// returns null, because the scan tests the name and stops before comparing that id. IdFromName
// likewise returns ATTR_END after the loop, not by reading the closing row. These descriptions are
// plain text without RTF markup and go into the template as they stand.
const AttrEntry g_ContextTable[] = {
    {"allows independence", 62,
     "Work in which you decide for yourself how and when to do tasks, with little direct supervision."},
    {"allows self-expression", 57,
     "Work that lets you show your own ideas, personality, and style in what you produce."},
    {"involves routine", 58, "Work made up of regular, predictable tasks that are done in much the same way each day."},
    {"socially interactive", 60, "Work that involves frequent contact with co-workers, clients, or the public."},
    {"competitive", 39, "Work in which you are measured against others and must outperform them to succeed."},
    {"emotionally charged", 59,
     "Work that involves strong feelings, such as dealing with people who are upset, ill, grieving, or in crisis."},
    {"has strict ethical code", 28,
     "Work governed by firm standards of honesty, confidentiality, and professional conduct."},
    {"outdoors", 72,
     "Work done mostly outside and in all kinds of weather rather than in an office or other building."},
    {"with young people", 55, "Work that involves teaching, caring for, or spending time with children or teenagers."},
    {"with disabled people", 56,
     "Work that involves helping or serving people with physical, mental, or developmental disabilities."},
    {"with animals", 61, "Work that involves caring for, training, studying, or handling animals."},
    {nullptr, ATTR_END, nullptr},
};

// Each profile: the agent noun in bold, one sentence, then four bullets in
// a hanging-indent paragraph whose bullet is the Symbol font's 0xB7.
const AttrEntry g_StyleTable[] = {
    {"Extraversion", 63,
     R"(\b Extr\ul a\ulnone verts \plain\f4\fs22 draw their energy from the world around them: from people, activity and things, and they like to talk ideas through with others.)"
     R"(\par \par They tend to:\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}be sociable and outgoing)"
     R"(\par{\pntext\f1\'b7\tab}think out loud and act quickly)"
     R"(\par{\pntext\f1\'b7\tab}have a wide circle of friends)"
     R"(\par{\pntext\f1\'b7\tab}prefer variety and action)"},
    {"Introversion", 64,
     R"(\b Introverts \plain\f4\fs22 draw their energy from their inner world of thoughts, feelings and ideas, and they like to reflect before they speak or act.)"
     R"(\par \par They tend to:\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}be reserved and private)"
     R"(\par{\pntext\f1\'b7\tab}think things through before acting)"
     R"(\par{\pntext\f1\'b7\tab}have a few close friends)"
     R"(\par{\pntext\f1\'b7\tab}prefer quiet time to concentrate)"},
    {"Sensing", 65,
     R"(\b Sensors \plain\f4\fs22 take in information through their five senses and pay attention to what is real, concrete and happening now.)"
     R"(\par \par They tend to:\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}be practical and realistic)"
     R"(\par{\pntext\f1\'b7\tab}notice facts and details)"
     R"(\par{\pntext\f1\'b7\tab}trust experience over theory)"
     R"(\par{\pntext\f1\'b7\tab}work steadily, step by step)"},
    {"iNtuition", 66,
     R"(\b Intuitives \plain\f4\fs22 take in information by looking for patterns, meanings and possibilities, and they focus on what could be in the future.)"
     R"(\par \par They tend to:\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}be imaginative and inventive)"
     R"(\par{\pntext\f1\'b7\tab}see the big picture first)"
     R"(\par{\pntext\f1\'b7\tab}enjoy new ideas and theories)"
     R"(\par{\pntext\f1\'b7\tab}work in bursts of energy)"},
    {"Thinking", 67,
     R"(\b Thinkers \plain\f4\fs22 make decisions by stepping back and weighing the facts logically and objectively, looking at causes and effects.)"
     R"(\par \par They tend to:\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}be analytical and fair-minded)"
     R"(\par{\pntext\f1\'b7\tab}value truth over tact)"
     R"(\par{\pntext\f1\'b7\tab}spot flaws in an argument)"
     R"(\par{\pntext\f1\'b7\tab}treat everyone by the same rules)"},
    {"Feeling", 68,
     R"(\b Feelers \plain\f4\fs22 make decisions by considering what matters to them and to others, weighing the effect on the people involved.)"
     R"(\par \par They tend to:\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}be warm and sympathetic)"
     R"(\par{\pntext\f1\'b7\tab}value harmony and tact)"
     R"(\par{\pntext\f1\'b7\tab}appreciate and encourage others)"
     R"(\par{\pntext\f1\'b7\tab}treat each person as unique)"},
    {"Judgment", 69,
     R"(\b Judgers \plain\f4\fs22 like to live in a planned and orderly way, and they feel best when matters are settled and decisions are made.)"
     R"(\par \par They tend to:\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}be organized and decisive)"
     R"(\par{\pntext\f1\'b7\tab}make plans and follow them)"
     R"(\par{\pntext\f1\'b7\tab}finish work before playing)"
     R"(\par{\pntext\f1\'b7\tab}meet deadlines well ahead)"},
    {"Perception", 70,
     R"(\b Perceivers \plain\f4\fs22 like to live in a flexible and spontaneous way, and they prefer to keep their options open as long as possible.)"
     R"(\par \par They tend to:\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}be adaptable and curious)"
     R"(\par{\pntext\f1\'b7\tab}start many projects at once)"
     R"(\par{\pntext\f1\'b7\tab}enjoy surprises and change)"
     R"(\par{\pntext\f1\'b7\tab}work best under pressure)"},
    {nullptr, ATTR_END, nullptr},
};

// Each description needs four bars to give its five parts; commas are ordinary text inside a part.
// "Realistic Type|The rugged individualist ...|common sense, tradition|..." puts "Realistic Type"
// in the centred heading, the second part in the summary, and the remaining three under Values,
// Preferred Work and Preferred Environment. The template adds the full stop after the summary, so
// a summary ending in one would show two. Lookups use the short name, "Realistic", not the
// heading. Realistic must stay the first row, because its id, 91, is what makes GetDescriptionRtf
// choose the five-part layout for the whole table.
const AttrEntry g_TypeTable[] = {
    {"Realistic", 91,
     "Realistic Type|The rugged individualist is practical, stable, down-to-earth and straightforward|common sense, "
     "tradition|performing hands-on productive activities working directly with things|alone, outdoors"},
    {"Investigative", 92,
     "Investigative Type|The thinker is curious, analytical, precise and independent|knowledge, learning, "
     "reason|exploring ideas and investigating problems through observation and research|laboratories, libraries, "
     "quiet places for study"},
    {"Artistic", 93,
     "Artistic Type|The creator is expressive, imaginative, original and nonconforming|beauty, self-expression, "
     "originality|creating art, music, writing or designs in unstructured ways|studios, flexible settings free of "
     "rigid rules"},
    {"Social", 94,
     "Social Type|The helper is friendly, cooperative, understanding and generous|service to others, fairness, "
     "cooperation|teaching, counseling, caring for and informing people|schools, clinics, community groups, teams"},
    {"Enterprising", 95,
     "Enterprising Type|The persuader is energetic, ambitious, confident and sociable|influence, status, economic "
     "success|leading, selling and managing people toward goals|businesses, competitive settings, positions of "
     "authority"},
    {"Conventional", 96,
     "Conventional Type|The organizer is careful, orderly, dependable and efficient|accuracy, stability, order|working "
     "with data, records and clear procedures|offices, structured organizations with a clear chain of command"},
    {nullptr, ATTR_END, nullptr},
};

// Position is the only link between a colour and its StockColor value, so inserting or removing an
// entry shifts the later ones. The unnamed entry at index 15 must remain, or SC_ROSE, which is 16,
// would pick up the turquoise after it. An entry too many fails to compile, but one too few
// compiles and leaves the last element zero, which is black. PALETTERGB sets a flag in the high
// byte that asks GDI for the nearest palette colour on palette devices, so such a value does not
// compare equal to RGB with the same three components.
const COLORREF g_StockColors[STOCK_COLOR_COUNT] = {
    RGB(0, 0, 0),                // SC_BLACK
    RGB(128, 128, 128),          // SC_DK_GRAY
    RGB(192, 192, 192),          // SC_GRAY
    RGB(255, 255, 255),          // SC_WHITE
    RGB(255, 251, 240),          // SC_OFFWHITE
    RGB(0, 255, 255),            // SC_LT_BLUE
    RGB(255, 255, 192),          // SC_LT_YELLOW
    RGB(255, 255, 225),          // SC_WHITE_YELLOW
    RGB(255, 255, 0),            // SC_YELLOW
    PALETTERGB(128, 192, 192),   // SC_LT_GREEN
    RGB(255, 0, 0),              // SC_RED
    RGB(0, 255, 0),              // SC_GREEN
    RGB(128, 0, 0),              // SC_DK_RED
    RGB(0, 0, 255),              // SC_BLUE
    RGB(128, 0, 128),            // SC_PURPLE
    RGB(0, 0, 128),              // (no name)
    PALETTERGB(255, 222, 214),   // SC_ROSE
    PALETTERGB(10, 191, 197),    // SC_DK_TURQUOISE
    PALETTERGB(115, 57, 49),     // SC_PAL_BROWN
    PALETTERGB(206, 123, 123),   // SC_PAL_PINK
    PALETTERGB(82, 99, 156),     // SC_PAL_BLUE
    PALETTERGB(173, 33, 24),     // SC_PAL_RED
    PALETTERGB(214, 206, 90),    // SC_PAL_YELLOW
    PALETTERGB(0, 90, 99),       // SC_PAL_GREEN
    PALETTERGB(189, 123, 66),    // SC_PAL_ORANGE
};
