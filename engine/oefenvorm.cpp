/*
 * Builds the controls that exercise forms share on a platform::Form: seven question lines, the
 * picture box, four answer buttons each beside a clickable answer text, and a hidden calculator.
 * The builders hand the new widgets back through reference parameters and pass clicks on as the
 * control's index to the given callbacks. Everything is placed in twips through form.place;
 * showCalculator later shows or hides all calculator parts together.
 */
#include "engine/oefenvorm.h"

#include "engine/rekenmachine.h"
#include "platform/picture.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace oefenvorm {

namespace {
const QColor donkerblauw(0, 0, 128);
}

void vraagregels(platform::Form& form, QLabel*& Label1, platform::ControlArray<QLabel, 1, 7>& vraag) {
    Label1 = platform::makeLabel(&form, QStringLiteral("VRAAG"), 13.5, true, donkerblauw);
    form.place(Label1, 510, 3000, 1215, 375);
    for (int i = 1; i <= 7; ++i) {
        vraag[i] = platform::makeLabel(&form, QString(), 9.75, true, donkerblauw);
        form.place(vraag[i], 540, 3600 + 240 * (i - 1), 5200, 255);
    }
}

platform::PictureBox* plaatje(platform::Form& form, platform::Picture& picture) {
    // The box shows the caller's Picture; the form becomes its parent.
    auto* box = new platform::PictureBox(&picture, &form);
    form.place(box, 5820, 3000, 5380, 2130);
    return box;
}

void antwoorden(platform::Form& form, QLabel*& Label2, platform::ControlArray<QPushButton, 1, 4>& knop,
                platform::ControlArray<platform::ClickLabel, 1, 4>& alternatief,
                const std::function<void(int)>& knopClick, const std::function<void(int)>& alternatiefClick) {
    Label2 = platform::makeLabel(&form, QStringLiteral("ANTWOORD GEVEN"), 13.5, true, donkerblauw);
    form.place(Label2, 480, 5640, 3495, 375);
    for (int i = 1; i <= 4; ++i) {
        // Button i reads 'A' + (i - 1): button 3 shows "C", the letter that letterIndex turns back
        // into 3.
        knop[i] = platform::makeButton(&form, QString(QChar(u'A' + (i - 1))), 9.75, true);
        // Buttons and texts start disabled; starting an exercise enables them.
        knop[i]->setEnabled(false);
        form.place(knop[i], 480, 6240 + 480 * (i - 1), 375, 375);
        // The callback is captured by value: the caller may pass a temporary, and the copy keeps
        // it alive for as long as the connection lasts.
        QObject::connect(knop[i], &QPushButton::clicked, &form, [knopClick, i] { knopClick(i); });

        alternatief[i] = new platform::ClickLabel(&form);
        alternatief[i]->setFont(platform::formFont(9.75, true));
        // Plain text, so an answer containing tag-like characters is shown as written.
        alternatief[i]->setTextFormat(Qt::PlainText);
        platform::setTextColor(alternatief[i], donkerblauw);
        alternatief[i]->setEnabled(false);
        form.place(alternatief[i], 1080, 6240 + 480 * (i - 1), 3135, 345);
        QObject::connect(alternatief[i], &platform::ClickLabel::clicked, &form,
                         [alternatiefClick, i] { alternatiefClick(i); });
    }
}

void rekenmachine(platform::Form& form, QFrame*& Shape1, QLabel*& display,
                  platform::ControlArray<QPushButton, 0, 20>& k, const std::function<void(int)>& kClick,
                  double minPunten) {
    Shape1 = new QFrame(&form);
    Shape1->setFrameShape(QFrame::Box);
    platform::fillBackground(Shape1, QColor(0, 128, 128));
    form.place(Shape1, 7320, 960, 3885, 1575);
    Shape1->hide();

    // The display starts at "0,"; it and the frame stay hidden until showCalculator.
    display = platform::makeLabel(&form, QStringLiteral("0,"), 12, true, Qt::white);
    display->setFont(platform::formFont(12, true, true));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::fillBackground(display, Qt::black);
    form.place(display, 7560, 1080, 2175, 255);
    display->hide();

    for (int i = 0; i <= 20; ++i) {
        const calculator::Toetsvlak& t = calculator::toetsvlakken[i];
        // Key 14 is the only key whose font size comes from minPunten; every other key uses 8.25.
        k[i] = platform::makeButton(&form, QLatin1String(calculator::opschriften[i]),
                                    i == 14 ? minPunten : 8.25, true);
        // Key i takes its position and size from the same index in the calculator's key-face
        // table.
        form.place(k[i], t.left, t.top, t.width, t.height);
        k[i]->hide();
        QObject::connect(k[i], &QPushButton::clicked, &form, [kClick, i] { kClick(i); });
    }
}

void showCalculator(bool shown, QFrame* Shape1, QLabel* display,
                    platform::ControlArray<QPushButton, 0, 20>& k) {
    // All 21 keys, the frame and the display change together, so the calculator is never half
    // shown.
    for (int i = 0; i <= 20; ++i)
        k[i]->setVisible(shown);
    Shape1->setVisible(shown);
    display->setVisible(shown);
}

} // namespace oefenvorm
