#pragma once
// QUITDILG: the exit dialog. It ends the program 2500 ms after
// it is loaded, or at once when it is closed by its window box.

#include "platform/Form.h"

#include <QLabel>
#include <QTimer>

namespace trevano {

class BoxdeskApp;

class QUITDILG : public Form {
    Q_OBJECT
public:
    explicit QUITDILG(BoxdeskApp& app);

    QWidget* Picture1 = nullptr;  // fills the window, holds everything else
    QLabel* Label1 = nullptr;     // "Kelo"
    QLabel* Label2 = nullptr;     // "Version 2.0"
    QLabel* Label3 = nullptr;     // "ARE YOU SURE YOU WANT TO QUIT?"
    QTimer* Timer1 = nullptr;

    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BoxdeskApp& app_;
};

}  // namespace trevano
