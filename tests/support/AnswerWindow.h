#pragma once
// A plain window with an answer box that has the focus: an exercise window
// where a pupil types, for the tests of what the sounds do to it.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

class AnswerWindow : public QWidget
{
public:
    AnswerWindow()
        : answer(new QLineEdit(this))
    {
        resize(640, 480);
        show();
        QApplication::setActiveWindow(this);
        answer->setFocus();
    }

    QLineEdit *const answer;
};
