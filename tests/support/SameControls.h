#pragma once
// Two windows that should hold the same controls: the same kinds, names,
// places, fonts and visibility, in the order they were made.

#include <gtest/gtest.h>

#include <QList>
#include <QWidget>

namespace trevano::testing {

inline void ExpectSameControls(const QWidget& window, const QWidget& expected) {
    const QList<QWidget*> got = window.findChildren<QWidget*>();
    const QList<QWidget*> want = expected.findChildren<QWidget*>();
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        const QWidget& g = *got[i];
        const QWidget& w = *want[i];
        SCOPED_TRACE(w.objectName().isEmpty() ? QByteArray(w.metaObject()->className()).toStdString()
                                              : w.objectName().toStdString());
        EXPECT_STREQ(g.metaObject()->className(), w.metaObject()->className());
        EXPECT_EQ(g.objectName(), w.objectName());
        EXPECT_EQ(g.geometry(), w.geometry());
        EXPECT_EQ(g.font(), w.font());
        EXPECT_EQ(g.isVisibleTo(&window), w.isVisibleTo(&expected));
        EXPECT_EQ(g.isEnabled(), w.isEnabled());
    }
}

}  // namespace trevano::testing
