#pragma once

// A practice run for the shell tests: the program's state, scripted message boxes and the shell,
// driven without the program's event loop.

#include "engine/mama.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/random.h"
#include "shell/kalvoroshell.h"
#include "shell/menus.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

template <typename T> T* actief() {
    return qobject_cast<T*>(platform::Forms::active());
}

// The loaded forms of one kind, wherever they stand.
template <typename T> QList<T*> geladen() {
    QList<T*> forms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<T*>(w); form && platform::Forms::isLoaded(form)) forms.append(form);
    return forms;
}

// Lets the forms that were unloaded be destroyed.
inline void opruimen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ShellRun {
    ShellRun() : shell(kalvoro) {}
    ~ShellRun() {
        // Forms a test opened without a background are windows of their own.
        QList<QPointer<QWidget>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::Form*>(w)) forms.append(w);
        for (const QPointer<QWidget>& w : forms)
            delete w.data();
        opruimen();
    }
    ShellRun(const ShellRun&) = delete;
    ShellRun& operator=(const ShellRun&) = delete;

    Globalen& g() { return kalvoro.globalen; }

    // Shows the menu of the edition and chooses booklet or task n in it.
    Mama* kies(const QString& editie, int n) {
        g().pakketnaam = editie;
        platform::Form* menu = shell.maakMenu();
        platform::Forms::show(menu);
        if (auto* kq = qobject_cast<Menukq*>(menu)) kq->boekje_Click(n);
        if (auto* zn = qobject_cast<Menuzn*>(menu)) zn->plaatje_Click(n);
        opruimen();
        return actief<Mama>();
    }

    platform::ScriptedRandom random;
    Kalvoro kalvoro{random};
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped{dialogs};
    KalvoroShell shell;
};
