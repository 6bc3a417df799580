#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/utils/Range.h"

#include <vector>

namespace topsix::Contestants {

/// One difficulty of the opponent. For each question it draws a script of five to eight attempts, released as the
/// round goes on; its preset decides which of them are right, and which board answer each right one names. The
/// moments are the same random pattern for every profile. One profile serves one round at a time: each question
/// draws its script anew.
class ContestantAi : public Asset {
public:
    /// One scripted attempt.
    struct AI {
        /// The share of the round that is still to run when it is released.
        float timing = 0;
        /// The board answer that it names; -1 for a wrong one.
        int index = -1;
    };

    /// One attempt as the round releases it.
    class Answer {
    public:
        explicit Answer(float at) : at(at) {}
        void SetGoodAnswer(int index) {
            goodAnswer = true;
            indexOfAnswer = index;
        }
        /// The round's progress, from 0 to 1, past which it is released.
        float At() const { return at; }
        bool GoodAnswer() const { return goodAnswer; }
        /// 0 for a wrong attempt.
        int IndexOfAnswer() const { return indexOfAnswer; }

    private:
        float at;
        bool goodAnswer = false;
        int indexOfAnswer = 0;
    };

    /// Kept for authors; the game does not read it.
    struct GoodAnswer {
        float at = 0;
        int index = 0;

        void Check(const Checker& check) const;
        REFLECT(GoodAnswer, void, FIELDS(at, index))
    };

    enum class Preset {
        Intro,
        VeryEasy,
        Easy,
        Medium,
        Difficult,
        VeryDifficult,
        BadDream,
        VeryBadDream,
        Nightmare,
        VeryNightmare,
        AbsolutNightmare,
        VeryAbsolutNightmare,
        UltimateNightmare,
    };

    const std::string& AiName() const { return aiName; }
    int OldAiIndex() const { return oldAiIndex; }
    const std::vector<Answer>& Answers() const { return answers; }
    const std::vector<AI>& AnswersP2() const { return answersP2; }

    /// Draws a new script for a new question, and starts its attempts from the first.
    void Initialize();
    /// Draws the script alone and marks the preset's right attempts.
    void InitializeOldAnswers();
    /// The next attempt once `progression` has passed its moment: one at most per call, in order.
    bool UpdateAnswer(float progression, bool& goodAnswer, int& indexOfAnswer);

    // For people tuning the profiles. Each writes its lines to the log and returns them.
    std::string DebugNewAnswers();
    std::string DebugOldAnswers();
    /// The mean second at which each right attempt comes, over `count` fresh scripts.
    std::string CompareGoodAnswers(int count);

    void Check(const Checker& check) const;

private:
    void MarkPreset();

    std::string aiName;
    RangeInt numberOfAnswerRange{6, 10};
    std::vector<GoodAnswer> goodAnswers;
    /// Which preset marks the right attempts, from 0 (`Intro`) to 12 (`UltimateNightmare`).
    int oldAiIndex = 0;

    std::vector<Answer> answers;
    int answerIndex = 0;
    std::vector<AI> answersP2;

    REFLECT(ContestantAi, Asset, FIELDS(aiName, numberOfAnswerRange, goodAnswers, oldAiIndex))
};

} // namespace topsix::Contestants
