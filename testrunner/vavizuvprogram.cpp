#include "testrunner/vavizuvprogram.h"

#include "desktop/achtergrond.h"
#include "testrunner/startpagina.h"
#include "testrunner/toetsmama.h"

#include <QCoreApplication>

VavizuvProgram::VavizuvProgram(Vavizuv& vavizuv)
    : beeindigen([] { QCoreApplication::exit(0); }), v_(vavizuv) {}

namespace {
// The background while it is there and not on its way out.
QWidget* ouder(const QPointer<Achtergrond>& achtergrond) {
    return achtergrond && platform::Forms::isLoaded(achtergrond) ? achtergrond.data() : nullptr;
}
} // namespace

VavizuvProgram::~VavizuvProgram() {
    delete mama_.data();
    delete startpagina_.data();
    delete achtergrond_.data();
}

Achtergrond* VavizuvProgram::start() {
    achtergrond_ = new Achtergrond([this] { toonStartpagina(); });
    platform::Forms::show(achtergrond_);
    return achtergrond_;
}

Startpagina* VavizuvProgram::toonStartpagina() {
    if (!startpagina_) {
        StartpaginaActions actions;
        actions.toetsOpenen = [this] { openToets(); };
        actions.achtergrondSluiten = [this] { sluitAchtergrond(); };
        actions.beeindigen = [this] {
            if (beeindigen) beeindigen();
        };
        // A window of the background while there is one, so it stays in front of it.
        startpagina_ = new Startpagina(v_.module1, std::move(actions), ouder(achtergrond_));
    }
    platform::Forms::show(startpagina_);
    return startpagina_;
}

ToetsMama* VavizuvProgram::openToets() {
    ToetsMamaActions actions;
    actions.achtergrondSluiten = [this] { sluitAchtergrond(); };
    actions.terugNaarStart = [this] { terugNaarStart(); };
    actions.beeindigen = [this] {
        if (beeindigen) beeindigen();
    };
    auto* mama = new ToetsMama(v_, std::move(actions), ouder(achtergrond_));
    mama_ = mama;
    platform::Forms::show(mama);
    return mama;
}

void VavizuvProgram::sluitAchtergrond() {
    if (!ouder(achtergrond_)) return;
    // The start page outlives the background: it leaves it before the background goes.
    if (startpagina_ && platform::Forms::isLoaded(startpagina_) &&
        startpagina_->parentWidget() == achtergrond_) {
        const bool zichtbaar = startpagina_->isVisible();
        // A window of its own from now on, at the place where it stood.
        const QPoint plek = startpagina_->pos();
        startpagina_->setParent(nullptr, startpagina_->windowFlags());
        startpagina_->move(plek);
        if (zichtbaar) startpagina_->show();
    }
    platform::Forms::unload(achtergrond_);
}

void VavizuvProgram::terugNaarStart() {
    if (mama_) platform::Forms::unload(mama_);
    toonStartpagina();
}
