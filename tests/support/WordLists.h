#pragma once
// Opens the word-list trainer as the menu does and chooses its first list
// with Enter, as a pupil does: in practice the name box shows, in worksheet
// mode the worksheet panels.

#include "drills/vocabulary/TDinaOrd.h"
#include "frame/vrsku1.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <memory>

inline std::unique_ptr<TDinaOrd> openWordLists(quint16 programtal, quint8 mode)
{
    Programtal = programtal;
    OvningsLage = mode;
    auto w = std::make_unique<TDinaOrd>();
    w->FormCreate();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->ListBox1->setCurrentRow(0);
    w->ListBox1->setFocus();
    QTest::keyClick(w->ListBox1, Qt::Key_Return);
    return w;
}
