#pragma once
// The first-key rule's flag. While the rule is armed, the first key typed
// into a filled box empties the box before the key acts; a key, a click or
// a leaving spends the rule as each event below says. What leaving a box does
// is the program's, fixed where its flag is made: in Boxdesk leaving a box
// spends the rule, so it can empty a box only until the first box of the run
// is left; in Stilecraft leaving a box arms it again, so the first key in a
// box after another box was left replaces the value.

namespace trevano {

class FirstKeyFlag {
public:
    enum class WhenABoxIsLeft { SpendTheRule, ArmTheRule };

    // Armed, as at the start of a run.
    explicit FirstKeyFlag(WhenABoxIsLeft policy) : policy_(policy) {}

    // A key that edits went down in a box: true when the box is filled and
    // must be emptied before the key acts. The rule is then spent.
    [[nodiscard]] bool keyPressed(bool boxIsEmpty) {
        const bool empty = !spent_ && !boxIsEmpty;
        spent_ = true;
        return empty;
    }
    // A key or a click that keeps the value to be edited: the rule is spent.
    void spend() { spent_ = true; }
    // A box was left: the program's policy.
    void boxLeft() { spent_ = policy_ == WhenABoxIsLeft::SpendTheRule; }
    // The rule armed again, as at the start of a run.
    void rearm() { spent_ = false; }

    // Spent ("Y"): the next key edits a box as it stands.
    bool spent() const { return spent_; }

private:
    WhenABoxIsLeft policy_;
    bool spent_ = false;
};

}  // namespace trevano
