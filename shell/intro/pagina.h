#pragma once

#include "engine/mama.h"
#include "platform/forms.h"

#include <QColor>
#include <QPointer>
#include <span>

class QLabel;
class QPushButton;

namespace platform {
class PictureBox;
class Random;
} // namespace platform

struct IntroductieStaat;

// How a text of a page looks: size, colour, an optional background band and the distance
// between the lines of a block.
struct Opmaak {
    double punten = 9.75;
    QRgb kleur = qRgb(0, 0, 128);
    QRgb achtergrond = 0;
    bool vlak = false; // the background band is drawn
    bool rand = false;
    bool midden = false;
    int stap = 240;   // from one line of a block to the next
    int hoogte = 255; // of each line's label
};

// One item of a page: a block of text lines (one label each), a coloured panel, a drawing,
// or a shape.
struct Onderdeel {
    enum class Soort { Tekst, Paneel, Plaatje, Cirkel, Blok };
    Soort soort = Soort::Tekst;
    int left = 0, top = 0, width = 0, height = 0;
    const char* tekst = "";         // Tekst: lines split by '\n'; Plaatje: the drawing's name
    const Opmaak* opmaak = nullptr; // Tekst only
    QRgb kleur = 0;                 // Paneel, Blok: fill; Cirkel: outline
    const char* naam = nullptr;     // the control's name where a handler needs it
};

struct Knopontwerp {
    const char* tekst;
    int left, top, width, height;
};

// One introduction page as designed: its window caption, the header band, the body and the
// one button that leads on.
struct PaginaOntwerp {
    const char* naam;
    const char* opschrift;
    const char* kop;
    std::span<const Onderdeel> inhoud;
    Knopontwerp verder;
};

// The eleven sets of three pages: booklets 1 to 6, 7 and 8 together, 9 to 12.
inline constexpr int aantalSets = 11;
// The set of a booklet 1 to 12, or -1.
int setVanBoekje(int boekje);
const PaginaOntwerp& paginaOntwerp(int set, int blad);

// What every page needs beyond its design: the exercise form it hands back to, the program's
// random source and the examples' state that lasts for the whole run.
struct IntroContext {
    QPointer<Mama> mama;
    platform::Random* random = nullptr;
    IntroductieStaat* staat = nullptr;
};

// An introduction page: built from its design, leading to the next page of its set or, from
// the third page, back to the exercise form.
class IntroPagina : public platform::Form {
    Q_OBJECT
  public:
    // A window over the exercise form's parent (the background form), like every form.
    IntroPagina(int set, int blad, IntroContext context);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    virtual void verder_Click();

    int set() const { return set_; }
    int blad() const { return blad_; }

    QLabel* Label13 = nullptr;
    QPushButton* verder = nullptr;

  protected:
    // Unloads the page and makes the exercise form the active form again.
    void terugNaarMama();
    // A picture box of the page with its own picture, in the page's bold font.
    platform::PictureBox* maakPlaatje(const char* naam, int left, int top, int width, int height,
                                      const QColor& achtergrond);
    platform::Random& random() { return *context_.random; }
    IntroductieStaat& staat() { return *context_.staat; }

  private:
    void bouw(const PaginaOntwerp& ontwerp);
    void maak(const Onderdeel& onderdeel);

    int set_, blad_;
    IntroContext context_;
    bool naarVolgende_ = false;
};

// The page of a set (0 to 10) and sheet (1 to 3), with the examples of the pages that have them.
IntroPagina* maakPagina(int set, int blad, const IntroContext& context);

// A filled box or a circle outline, as the pages draw panels and shapes.
class Vorm : public QWidget {
    Q_OBJECT
  public:
    enum class Soort { Vlak, Cirkel, Blok };
    Vorm(Soort soort, const QColor& kleur, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Soort soort_;
    QColor kleur_;
};
