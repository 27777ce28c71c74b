#pragma once
// The checks of a screen's option buttons with their caption buttons, as a
// user works them: a click on an option or on its caption, or Space on an
// option, each from another control; and the name a screen reader says for
// an option, which shows no text of its own.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace trevano::testsupport {

struct OptionStep {
    const char* control;      // an option or a caption button, by name
    bool space;               // Space on it once Tab brought the focus; else a click
    std::vector<bool> after;  // the options, as `values` gives them
};

// Each step from `from` (the focus put there first), the options after it.
inline void ExpectOptionSteps(QWidget& window, QWidget* from, const std::vector<OptionStep>& steps,
                              const std::function<std::vector<bool>()>& values) {
    for (const OptionStep& step : steps) {
        auto* control = window.findChild<QAbstractButton*>(QString::fromLatin1(step.control));
        ASSERT_NE(control, nullptr) << step.control;
        from->setFocus(Qt::TabFocusReason);
        if (step.space) {
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Space);
        } else {
            QTest::mouseClick(control, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(values(), step.after) << step.control << (step.space ? " Space" : " click");
    }
}

// Each option (first) is named by its caption button (second) and shows no
// text.
inline void ExpectNamedByCaptions(const std::vector<std::pair<QAbstractButton*, QAbstractButton*>>& pairs) {
    EXPECT_FALSE(pairs.empty());
    for (const auto& [option, caption] : pairs) {
        EXPECT_FALSE(option->accessibleName().isEmpty()) << option->objectName().toStdString();
        EXPECT_EQ(option->accessibleName(), caption->text()) << option->objectName().toStdString();
        EXPECT_TRUE(option->text().isEmpty()) << option->objectName().toStdString();
    }
}

}  // namespace trevano::testsupport
