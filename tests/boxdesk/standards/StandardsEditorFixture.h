#pragma once
// A Boxdesk on test doubles with the standards editor at hand: typing into
// its boxes, pressing Enter, and following the focus.

#include "boxdesk/standards/BASESTDS.h"
#include "boxdesk/standards/StandardsOpeners.h"
#include "tests/boxdesk/BoxdeskTestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

namespace trevano::testing {

class StandardsEditorFixture : public ::testing::Test {
protected:
    BoxdeskTestApp t;
    Boxdesk& app = t.app;

    BASESTDS& editor() { return app.basestds(); }
    std::vector<RecordingMessageBox::Shown>& messages() { return t.doubles.messages.shown; }

    // The focus on an input, as a click or Tab would put it there.
    void focus(std::string_view name) {
        QWidget* w = editor().input(name);
        const int page = StandardsInputs()[StandardsInputIndex(name)].page;
        editor().STDS->setCurrentIndex(page);
        w->setFocus(Qt::TabFocusReason);
        BoxdeskTestApp::settle();
    }
    // Replaces a box's text by typing, then leaves the box for another.
    void type(std::string_view name, const QString& text, std::string_view leaveTo) {
        focus(name);
        editor().box(name)->selectAll();
        QTest::keyClick(editor().box(name), Qt::Key_Delete);
        QTest::keyClicks(editor().box(name), text);
        focus(leaveTo);
    }
    QString text(std::string_view name) { return editor().box(name)->text(); }
    // The user's choice in a list.
    void choose(std::string_view name, int index) {
        QComboBox* list = editor().list(name);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QString focusName() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Enter, again and again from an input, until the focus stays or
    // reaches SAVE: the names the focus went through.
    QStringList enterChain(std::string_view from) {
        focus(from);
        QStringList chain{focusName()};
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            BoxdeskTestApp::settle();
            if (focusName() == chain.back()) break;
            chain << focusName();
            if (chain.back() == "SAVE") break;
        }
        return chain;
    }
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        BoxdeskTestApp::settle();
    }
};

}  // namespace trevano::testing
