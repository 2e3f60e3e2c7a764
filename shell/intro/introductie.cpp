/*
 * Builds introduction pages and opens or closes them. maakPagina picks a page class by set and
 * sheet, and openIntroductie shows a booklet's first page with the context every later page
 * inherits. sluitIntroductie unloads whatever pages remain.
 */
#include "shell/intro/introductie.h"

#include "desktop/shellform.h"
#include "engine/mama.h"
#include "shell/intro/boekjepaginas.h"
#include "shell/intro/diagrammen.h"
#include "shell/intro/getallenlijn.h"
#include "shell/intro/klok.h"
#include "shell/intro/rekenpagina.h"
#include "shell/intro/tijdbalk.h"

#include <QApplication>
#include <QPointer>

IntroPagina* maakPagina(int set, int blad, const IntroContext& context) {
    struct Bijzonder {
        int boekje, blad;
        IntroPagina* (*maak)(const IntroContext&);
    };
    // The pages with something of their own beyond their design.
    static const Bijzonder bijzonder[] = {
        {3, 2, [](const IntroContext& c) -> IntroPagina* { return new Info2_boekje3(c); }},
        {4, 3, [](const IntroContext& c) -> IntroPagina* { return new Info3_boekje4(c); }},
        {5, 3, [](const IntroContext& c) -> IntroPagina* { return new Info3_boekje5(c); }},
        {6, 3, [](const IntroContext& c) -> IntroPagina* { return new Info3_boekje6(c); }},
        {9, 2, [](const IntroContext& c) -> IntroPagina* { return new Info2_boekje9(c); }},
        {11, 3, [](const IntroContext& c) -> IntroPagina* { return new Info3_boekje11(c); }},
        {12, 3, [](const IntroContext& c) -> IntroPagina* { return new Info3_boekje12(c); }},
    };
    // The rows are keyed by booklet but compared by set. Any other page is the plain page built
    // from its design.
    for (const Bijzonder& b : bijzonder)
        if (setVanBoekje(b.boekje) == set && b.blad == blad) return b.maak(context);
    return new IntroPagina(set, blad, context);
}

platform::Form* openIntroductie(Mama& mama, int boekje, IntroductieStaat& staat) {
    const int set = setVanBoekje(boekje);
    // A booklet outside 1 to 12 has no set, so nothing opens.
    if (set < 0) return nullptr;
    BusyCursor wachten;
    // The context carries the exercise form, its random source and the shared state. Each
    // following page gets it again through verder_Click.
    IntroPagina* pagina = maakPagina(set, 1, {&mama, &mama.kalvoro().random, &staat});
    platform::Forms::show(pagina);
    return pagina;
}

void sluitIntroductie() {
    // Pages are gathered first and unloaded afterwards, so unloading never changes the widget list
    // while it is being walked. QPointer turns a page destroyed by an earlier unload into null,
    // and that page is skipped.
    QList<QPointer<IntroPagina>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* pagina = qobject_cast<IntroPagina*>(w); pagina && platform::Forms::isLoaded(pagina))
            open.append(pagina);
    for (const QPointer<IntroPagina>& pagina : open)
        if (pagina) platform::Forms::unload(pagina);
}
