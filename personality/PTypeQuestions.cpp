#include "personality/PTypeQuestions.h"

// Plain wording for students: one situation a question, two answers
// that a thoughtful person could give either way.
const QuestionEntry g_QuestionTable[kQuestionCount] = {
    // 1
    {"Would you more often prefer to relate to others by", STYLE_F, "sharing feelings", STYLE_T,
     "discussing a common interest"},
    // 2
    {"When a paper is due in two weeks, do you usually", STYLE_J, "start early and work on it a little each day",
     STYLE_P, "wait until the deadline is close and then work on it in one burst"},
    // 3
    {"Do you tend to", STYLE_I, "proceed cautiously when you meet people and get to know them slowly", STYLE_E,
     "easily meet people without hesitating to form new relationships"},
    // 4
    {"In a new course, do you learn best from", STYLE_S, "clear examples and step-by-step practice", STYLE_N,
     "the big ideas first, with the details filled in later"},
    // 5
    {"When a friend asks what you think of a weak essay, do you", STYLE_F,
     "point out what works before gently mentioning the problems", STYLE_T, "tell them plainly what needs to be fixed"},
    // 6
    {"On a free weekend, would you rather", STYLE_P, "see what comes up and decide as you go", STYLE_J,
     "plan ahead how you will spend the time"},
    // 7
    {"After a long week of classes, do you recharge by", STYLE_I, "spending a quiet evening alone or with one friend",
     STYLE_E, "going out to a party or a crowded event"},
    // 8
    {"When you tell someone about a trip, do you mostly describe", STYLE_S,
     "what you saw and did, in the order it happened", STYLE_N, "what it meant to you and the impressions it left"},
    // 9
    {"When choosing a roommate, would you give more weight to", STYLE_F, "how well the two of you get along", STYLE_T,
     "whether your habits and schedules fit together"},
    // 10
    {"Does a detailed schedule for the day make you feel", STYLE_J, "settled and ready to get things done", STYLE_P,
     "boxed in and eager to change it"},
    // 11
    {"In class discussions, do you usually", STYLE_I, "listen first and speak once you have thought it through",
     STYLE_E, "join in early and think out loud"},
    // 12
    {"Which kind of assignment appeals to you more", STYLE_N, "one that asks you to come up with a new approach",
     STYLE_S, "one with a clear method and a known right answer"},
    // 13
    {"When a group makes a hard decision, do you look first at", STYLE_F,
     "how each choice will affect the people involved", STYLE_T, "which choice makes the most logical sense"},
    // 14
    {"When something needs deciding, do you prefer to", STYLE_J, "settle it and move on", STYLE_P,
     "keep your options open as long as you can"},
    // 15
    {"At a gathering where you know only the host, do you", STYLE_I,
     "stay near the host or a few people you have just met", STYLE_E,
     "introduce yourself to as many people as you can"},
    // 16
    {"Are you more interested in", STYLE_N, "what could be possible in the future", STYLE_S,
     "what is real and happening now"},
    // 17
    {"Would you rather be known as someone who is", STYLE_F, "warm and understanding", STYLE_T,
     "fair and clear-headed"},
    // 18
    {"When you pack for a trip, do you", STYLE_J, "make a list and pack a day or two ahead", STYLE_P,
     "put things in a bag shortly before you leave"},
    // 19
    {"When you have a problem to solve, do you prefer to", STYLE_E, "talk it over with others", STYLE_I,
     "think it through on your own first"},
    // 20
    {"When you follow a recipe or a set of instructions, do you", STYLE_S, "follow the steps as written", STYLE_N,
     "adjust them to try ideas of your own"},
    // 21
    {"When you comment on a classmate's work, is it more important to be", STYLE_T, "accurate", STYLE_F, "encouraging"},
    // 22
    {"When your plans for the evening fall through, are you", STYLE_P, "glad to see what else might happen", STYLE_J,
     "eager to make a new plan right away"},
    // 23
    {"Would you say that you", STYLE_I, "have a few close friends you know well", STYLE_E,
     "have a wide circle of friends and acquaintances"},
    // 24
    {"When you read for fun, do you enjoy", STYLE_N, "stories with hidden meanings and symbols", STYLE_S,
     "stories that are realistic and true to life"},
    // 25
    {"When two friends argue, do you tend to", STYLE_T, "sort out who has the better argument", STYLE_F,
     "help them both feel heard"},
    // 26
    {"Your desk or work space is usually", STYLE_P, "covered with things you are still using", STYLE_J,
     "tidy, with things in their places"},
    // 27
    {"For a summer job, would you rather", STYLE_I, "work on tasks of your own in a quiet office", STYLE_E,
     "meet and help customers all day"},
    // 28
    {"Do you trust more", STYLE_S, "your own experience", STYLE_N, "your hunches"},
    // 29
    {"When you choose a major, does it weigh more that it", STYLE_T, "leads to a solid career with good prospects",
     STYLE_F, "matches what you care about most"},
    // 30
    {"When you study for an exam, do you", STYLE_P, "study whatever topic catches your interest that day", STYLE_J,
     "follow a study plan, topic by topic"},
    // 31
    {"When you meet new people, do you", STYLE_E, "find it easy to keep the conversation going", STYLE_I,
     "let them do most of the talking at first"},
    // 32
    {"Do you prefer a teacher who", STYLE_S, "covers the material with facts and practical examples", STYLE_N,
     "explores theories and how ideas connect"},
    // 33
    {"When a rule seems unfair to a friend, do you think it should", STYLE_T, "still apply to everyone in the same way",
     STYLE_F, "be bent to fit the person's situation"},
    // 34
    {"When you go shopping, do you usually", STYLE_J, "buy what is on your list and leave", STYLE_P,
     "browse and pick up what catches your eye"},
    // 35
    {"When you work on a group project, do you prefer", STYLE_E, "working together in the same room", STYLE_I,
     "dividing the tasks and working separately"},
    // 36
    {"Do you more often notice", STYLE_N, "patterns and connections between things", STYLE_S,
     "details and facts about things"},
    // 37
    {"When you turn down a request, do you think more about", STYLE_F, "sparing the other person's feelings", STYLE_T,
     "being clear about your reasons"},
    // 38
    {"When you start a new project, do you", STYLE_P, "jump in and work out the plan along the way", STYLE_J,
     "work out a plan before you begin"},
    // 39
    {"On a long bus ride, would you rather", STYLE_E, "chat with the person next to you", STYLE_I,
     "read, listen to music or watch the scenery"},
    // 40
    {"When you picture your life ten years from now, do you", STYLE_N, "imagine many possible paths", STYLE_S,
     "think of concrete steps from where you are now"},
    // 41
    {"When you watch a film, are you more moved by", STYLE_F, "the characters and their relationships", STYLE_T,
     "a well-built plot that holds together"},
    // 42
    {"Do you like to", STYLE_J, "finish one task before you start another", STYLE_P,
     "switch between several tasks as the mood takes you"},
    // 43
    {"When you have good news, do you", STYLE_I, "share it with one or two people close to you", STYLE_E,
     "tell everyone you see that day"},
    // 44
    {"Do you prefer work that is", STYLE_S, "practical, with results you can see", STYLE_N,
     "imaginative, with room for new ideas"},
    // 45
    {"When you decide where you stand on a campus issue, do you rely more on", STYLE_T, "facts and arguments", STYLE_F,
     "how it affects the people you know"},
    // 46
    {"When you arrange to meet friends, do you prefer to", STYLE_J, "fix the time and place in advance", STYLE_P,
     "text each other when you are ready"},
    // 47
    {"Are you more energized by", STYLE_E, "being around many people", STYLE_I, "having time to yourself"},
    // 48
    {"When you solve a problem, do you rely more on", STYLE_S, "methods that have worked before", STYLE_N,
     "a new way that no one has tried yet"},
    // 49
    {"When someone comes to you upset, do you first", STYLE_F, "listen and show that you understand", STYLE_T,
     "help them work out what to do about it"},
    // 50
    {"When your plans change at the last minute, do you", STYLE_P, "take it in stride and enjoy the surprise", STYLE_J,
     "wish you had known about it earlier"},
    // 51
    {"In your free time, would you rather", STYLE_E, "join a club or a team activity", STYLE_I,
     "pursue a hobby of your own"},
    // 52
    {"When someone explains a new idea, do you want to hear", STYLE_N, "where the idea might lead", STYLE_S,
     "how it would work in practice"},
    // 53
    {"When you judge an argument, do you look mostly at", STYLE_T, "whether the reasoning holds up", STYLE_F,
     "the values behind it"},
    // 54
    {"Do you do your best work", STYLE_P, "when inspiration strikes", STYLE_J, "when you keep to a steady routine"},
    // 55
    {"When you walk into a room full of people, do you", STYLE_E, "look for someone to talk to right away", STYLE_I,
     "take a moment to get a sense of the room"},
    // 56
    {"When something works well enough, do you", STYLE_N, "look for ways it could work even better", STYLE_S,
     "keep using it the way it is"},
    // 57
    {"When a teammate makes a mistake, do you", STYLE_T, "point it out so that it can be fixed", STYLE_F,
     "think about how they might feel before saying anything"},
    // 58
    {"Do you feel better when a decision is", STYLE_J, "made, even if it was a hard one", STYLE_P,
     "left open until you have more information"},
    // 59
    {"When you learn a new skill, do you prefer to", STYLE_I, "practice on your own until you feel ready", STYLE_E,
     "learn it with others and practice together"},
    // 60
    {"Which do you value more in a classmate", STYLE_N, "imagination", STYLE_S, "common sense"},
    // 61
    {"When someone criticizes you, do you first", STYLE_T, "weigh whether the criticism is accurate", STYLE_F,
     "think about what it says about how they see you"},
    // 62
    {"When you write an essay, do you", STYLE_P, "start writing and let the structure take shape", STYLE_J,
     "make an outline before you start writing"},
    // 63
    {"At a party, do you usually", STYLE_E, "stay until the end and wish it went on longer", STYLE_I,
     "leave early, glad to get home"},
    // 64
    {"When you look at a painting, do you first notice", STYLE_N, "the mood and what it might mean", STYLE_S,
     "the colors, shapes and details"},
    // 65
    {"When you plan a group outing, do you think first about", STYLE_T, "the cost, the time and how to get there",
     STYLE_F, "what everyone will enjoy"},
    // 66
    {"How do you think of deadlines", STYLE_P, "as flexible guides", STYLE_J, "as firm commitments"},
    // 67
    {"When you are working out an idea, do you", STYLE_E, "understand it better once you have said it out loud",
     STYLE_I, "need to turn it over in your mind first"},
    // 68
    {"In conversations, do you prefer", STYLE_N, "talking about ideas and possibilities", STYLE_S,
     "talking about people, events and things you have done"},
    // 69
    {"When choosing between two job offers, would you lean toward", STYLE_F, "the one where you like the people",
     STYLE_T, "the one with better pay and prospects"},
    // 70
    {"Do you keep track of your assignments", STYLE_J, "in a planner or a calendar", STYLE_P,
     "in your head, more or less"},
    // 71
    {"When someone new joins your class, do you", STYLE_I, "wait for a chance to get to know them", STYLE_E,
     "go over and introduce yourself"},
    // 72
    {"When you are given directions, do you prefer", STYLE_S, "street names and exact distances", STYLE_N,
     "a rough map of the area"},
    // 73
    {"When you settle a disagreement, do you aim to", STYLE_F, "keep everyone on good terms", STYLE_T,
     "reach the fairest outcome"},
    // 74
    {"Would you describe yourself as more", STYLE_P, "spontaneous", STYLE_J, "organized"},
    // 75
    {"When you study, do you prefer", STYLE_E, "a lively place like a cafe or a study group", STYLE_I,
     "a quiet place like a corner of the library"},
    // 76
    {"Would you rather be seen as", STYLE_S, "realistic", STYLE_N, "imaginative"},
    // 77
    {"When you read a news story, do you pay more attention to", STYLE_T, "the facts and figures", STYLE_F,
     "the people and their stories"},
    // 78
    {"When you start your day, do you", STYLE_J, "already know what you will do", STYLE_P, "see what the day brings"},
    // 79
    {"When a teacher asks the class a question, do you", STYLE_I,
     "answer only when you are sure of what you want to say", STYLE_E,
     "raise your hand before your answer is complete"},
    // 80
    {"When you choose a class project, do you prefer one that", STYLE_S, "builds on what you already know how to do",
     STYLE_N, "lets you explore something completely new"},
};
