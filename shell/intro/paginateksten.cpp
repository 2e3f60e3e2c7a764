// The designs of the 33 introduction pages: texts, panels, drawings and the button that leads
// on. The examples' own controls are added by the pages that have them.
#include "shell/intro/pagina.h"

#include <array>

namespace {

// Colours shared by the designs below. The pure red, pure blue and dark green that only one or two
// parts use are written inline instead.
constexpr QRgb marineblauw = qRgb(0, 0, 128);
constexpr QRgb donkerrood = qRgb(192, 0, 0);
constexpr QRgb geel = qRgb(255, 255, 0);
constexpr QRgb wit = qRgb(255, 255, 255);
constexpr QRgb zwart = qRgb(0, 0, 0);

// The default style, used by tekst when no style is passed. Each style below names only the
// members it changes from this one.
constexpr Opmaak gewoon{};
constexpr Opmaak nadruk{.kleur = donkerrood};
// The 13.5-point styles come with a hoogte of 375, the 12-point ones with 315 and the 8.25-point
// ones with 225.
constexpr Opmaak groteNadruk{.punten = 13.5, .kleur = donkerrood, .stap = 300, .hoogte = 375};
constexpr Opmaak kop{.punten = 12, .stap = 300, .hoogte = 315};
// midden is set only here and in opZwartBreuk, the two styles used for fractions, where numerator,
// bar and denominator stand in a narrow column 720 or 1200 wide.
constexpr Opmaak breuk{.punten = 13.5, .kleur = donkerrood, .midden = true, .stap = 200, .hoogte = 375};
constexpr Opmaak rodeTip{.punten = 13.5, .kleur = qRgb(255, 0, 0), .hoogte = 375};
constexpr Opmaak opZwart{.kleur = geel};
constexpr Opmaak opZwartGroot{.punten = 13.5, .kleur = geel, .stap = 300, .hoogte = 375};
constexpr Opmaak opZwartBreuk{.punten = 13.5, .kleur = geel, .midden = true, .stap = 200, .hoogte = 375};
constexpr Opmaak opZwartKlein{.punten = 8.25, .kleur = geel, .stap = 200, .hoogte = 225};
// Differs from opZwartKlein only in stap: 240 instead of 200.
constexpr Opmaak opZwartKleinRuim{.punten = 8.25, .kleur = geel, .stap = 240, .hoogte = 225};
constexpr Opmaak witKlein{.punten = 8.25, .kleur = wit, .stap = 200, .hoogte = 225};
// The only style with rand set. Together with vlak and a dark green achtergrond, it is used for
// the three topic headings of info3_boekje2.
constexpr Opmaak groeneKop{.kleur = wit, .achtergrond = qRgb(0, 64, 0), .vlak = true, .rand = true};
// Used once, on info2_boekje11. It is the other style with vlak, pairing yellow 12-point text with
// the navy of the panels.
constexpr Opmaak blauweBand{
    .punten = 12, .kleur = geel, .achtergrond = marineblauw, .vlak = true, .hoogte = 315};

// A block of lines, one label each, from (left, top) to the right margin unless narrower.
constexpr Onderdeel tekst(int left, int top, const char* regels, const Opmaak& opmaak = gewoon,
                          int width = 0) {
    // A width of zero or less makes the block run to 6480, the right margin, so tekst(240, ...)
    // gets 6240. The height is always 0. The Onderdeel keeps the address of opmaak, so the style
    // must have static storage, as every style in this file does; only then can it appear in the
    // constexpr arrays below.
    return {Onderdeel::Soort::Tekst, left, top, width > 0 ? width : 6480 - left, 0, regels, &opmaak};
}
// Panels, circles and blocks carry no text and no style, only a colour. A panel is black unless
// another colour is given.
constexpr Onderdeel paneel(int left, int top, int width, int height, QRgb kleur = zwart) {
    return {Onderdeel::Soort::Paneel, left, top, width, height, "", nullptr, kleur};
}
constexpr Onderdeel cirkel(int left, int top, int width, int height, QRgb kleur) {
    return {Onderdeel::Soort::Cirkel, left, top, width, height, "", nullptr, kleur};
}
constexpr Onderdeel blok(int left, int top, int width, int height, QRgb kleur) {
    return {Onderdeel::Soort::Blok, left, top, width, height, "", nullptr, kleur};
}
constexpr Onderdeel plaatje(int left, int top, int width, int height, const char* tekening) {
    // The drawing's name goes into the text slot, and the members after it keep their defaults.
    return {Onderdeel::Soort::Plaatje, left, top, width, height, tekening};
}
constexpr Onderdeel hand(int left, int top) {
    // The pointing hand is always 480 by 480. Most pages put the text beside it 600 further right,
    // e.g. hand(480, 3120) with its text at 1080.
    return plaatje(left, top, 480, 480, "wijzende_hand");
}
// Works on a copy, so the part passed in is unchanged. Only two parts get a name: labeltje on
// info2_boekje3 and Image1 on info3_boekje5.
constexpr Onderdeel benoemd(Onderdeel onderdeel, const char* naam) {
    onderdeel.naam = naam;
    return onderdeel;
}

// The fields are caption, left, top, width and height. verder and sommenMaken share top 3960 and
// height 375, and both are centred on x = 3367.5: 2640 + 1455/2 and 2400 + 1935/2.
constexpr Knopontwerp verder{"verder", 2640, 3960, 1455, 375};
constexpr Knopontwerp sommenMaken{"sommen maken", 2400, 3960, 1935, 375};

// Booklet 1: percentages.
constexpr Onderdeel info1_boekje1[] = {
    tekst(240, 480,
          "Procent betekent eigenlijk: per honderd.\n"
          "1 procent (1 %) is het honderdste deel van iets:"),
    tekst(1560, 1200, "1 % =", breuk, 1200),
    tekst(2760, 1000, "1\n———\n100", breuk, 1200),
    tekst(240, 1920,
          "Wil je 1 % van een getal weten? Deel het dan door 100.\n"
          "1 % van 400 = 400 : 100 = 4\n"
          "1 % van 250 euro = 250 : 100 = 2,50 euro\n"
          "Je kunt procenten nemen van getallen, maar ook van dingen:\n"
          "1 % van de leerlingen, 1 % van de appels, 1 % van je geld."),
    tekst(240, 3240, "Daarom schrijven we 1 % ook wel als een breuk:"),
    tekst(240, 3480, "1 % = 1/100", nadruk),
};
// The black panel is listed before the yellow text that lies inside it. The text starts 240 to the
// right of the panel, and its width of 3840 leaves 240 free on each side of the 4320-wide panel.
constexpr Onderdeel info2_boekje1[] = {
    tekst(240, 480,
          "Wil je meer dan 1 % van een getal weten? Reken dan eerst\n"
          "1 % uit en vermenigvuldig daarna. Bijvoorbeeld 4 % van 300:\n"
          "1 % van 300 = 3, dus 4 % van 300 = 4 x 3 = 12.\n"
          "Vaak gaat het nog makkelijker met een eenvoudige breuk."),
    paneel(1200, 1440, 4320, 1080),
    tekst(1440, 1500,
          "een paar voorbeelden....\n"
          "10 % = 10/100 = 1/10 deel\n"
          "25 % = 25/100 = 1/4 deel\n"
          "50 % = 50/100 = 1/2 deel",
          opZwart, 3840),
    tekst(240, 2760,
          "25 % van een getal is dus een kwart (1/4) van dat getal:\n"
          "25 % van 80 = 80 : 4 = 20."),
    tekst(240, 3360, "Kijk dus altijd eerst of het met een breuk makkelijker gaat!", nadruk),
};
// Both rows use one layout. A navy panel 3360 wide holds text inset 180 down and 120 across, whose
// width of 3180 ends 60 short of the panel's edge. A picture of the same top and the same 1320
// height starts at 3720, 120 to the right of the panel.
constexpr Onderdeel info3_boekje1[] = {
    tekst(240, 480, "Hier zie je nog een paar voorbeeld. Bekijk ze goed!"),
    paneel(240, 840, 3360, 1320, marineblauw),
    tekst(360, 1020,
          "Anne had van de 8 sommen er 4 goed.\n"
          "Zij had dus 4/8 deel goed.\n"
          "4/8 = 1/2 = 50 %\n"
          "Anne had dus 50 % goed.",
          opZwartKleinRuim, 3180),
    plaatje(3720, 840, 2760, 1320, "gezichtjes"),
    paneel(240, 2400, 3360, 1320, marineblauw),
    tekst(360, 2580,
          "Van een taart is 25 % opgegeten.\n"
          "Er is dan nog 100 % - 25 % = 75 % over.\n"
          "75 % = 75/100 = 3/4 deel.\n"
          "Er is dus nog 3/4 deel van de taart over.",
          opZwartKleinRuim, 3180),
    plaatje(3720, 2400, 2760, 1320, "taart"),
};

// Booklet 2: ratios.
constexpr Onderdeel info1_boekje2[] = {
    tekst(240, 480,
          "Bij verhoudingen vergelijk je dingen met elkaar.\n"
          "Iets is groot of klein, veel of weinig, duur of goedkoop...\n"
          "maar dat hangt ervan af waarmee je het vergelijkt!\n"
          "\n"
          "Kijk maar naar de drie cirkels hieronder.\n"
          "De gele cirkel is klein naast de rode cirkel,\n"
          "maar de gele cirkel is groot naast de blauwe cirkel."),
    cirkel(1440, 2400, 1095, 1335, donkerrood),
    cirkel(2880, 2760, 1095, 615, geel),
    cirkel(4080, 2880, 855, 375, qRgb(0, 0, 255)),
};
// The square is 735 by 735 and the rectangle 1470 by 735, twice as wide, so the drawing matches
// the 1 : 2 the text states.
constexpr Onderdeel info2_boekje2[] = {
    tekst(240, 480,
          "Verhoudingen kun je ook in getallen uitdrukken.\n"
          "Het rode vierkant is half zo groot als de gele rechthoek.\n"
          "De gele rechthoek is twee keer zo groot als het rode vierkant."),
    blok(1440, 1320, 735, 735, qRgb(255, 0, 0)),
    blok(2640, 1320, 1470, 735, geel),
    tekst(240, 2280, "Het rode vierkant en de gele rechthoek"),
    tekst(240, 2580, "verhouden zich als 1 : 2", groteNadruk),
    tekst(240, 3120,
          "Je spreekt dat uit als: 1 staat tot 2.\n"
          "Het tweede is dus 2 keer zo groot als het eerste."),
};
// Each of the three topics is a groeneKop heading 3000 wide, with its explanation 300 lower:
// 840/1140, 1560/1860 and 2520/2820.
constexpr Onderdeel info3_boekje2[] = {
    tekst(240, 480, "Bijzondere verhoudingen vind je bijvoorbeeld bij...."),
    tekst(240, 840, "brandstofverbruik van auto's", groeneKop, 3000),
    tekst(240, 1140, "1 : 10 betekent: met 1 liter benzine rijdt de auto 10 km."),
    tekst(240, 1560, "landkaarten", groeneKop, 3000),
    tekst(240, 1860,
          "Een schaal van 1 : 10.000 betekent: 1 cm op de kaart is\n"
          "10.000 cm in het echt, en dat is 100 m."),
    tekst(240, 2520, "tandwielen", groeneKop, 3000),
    tekst(240, 2820,
          "Heeft het grote wiel 5 keer zoveel tanden als het kleine,\n"
          "dan draait het kleine wiel 5 keer zo vaak rond."),
};

// Booklet 3: fractions.
constexpr Onderdeel info1_boekje3[] = {
    tekst(240, 480,
          "Een breuk bestaat uit twee getallen met een streepje ertussen.\n"
          "Dat streepje mag schuin staan, maar het mag ook liggen."),
    paneel(240, 1080, 6240, 2040),
    tekst(480, 1140, "BREUKEN", opZwartGroot, 2400),
    tekst(480, 1620, "Voorbeelden:", opZwart, 1800),
    tekst(2520, 1560, "1/2", opZwartBreuk, 720),
    tekst(3480, 1560, "3/4", opZwartBreuk, 720),
    tekst(4440, 1560, "7/9", opZwartBreuk, 720),
    tekst(480, 2100, "Met liggend streepje kan ook:", opZwart, 3000),
    tekst(2520, 2340, "1\n\n2", opZwartBreuk, 720),
    tekst(3480, 2340, "3\n\n4", opZwartBreuk, 720),
    tekst(4440, 2340, "7\n\n9", opZwartBreuk, 720),
    tekst(2520, 2520, "—", opZwartBreuk, 720),
    tekst(3480, 2520, "—", opZwartBreuk, 720),
    tekst(4440, 2520, "—", opZwartBreuk, 720),
    tekst(240, 3240,
          "Het getal boven de streep heet de teller,\n"
          "het getal onder de streep heet de noemer."),
};
// The TIP label, 960 wide from 2280, stands between the picture, which ends at 1920, and the black
// panel, which starts at 3360. The named label sits inside that panel, below the four lines of the
// tip.
constexpr Onderdeel info2_boekje3[] = {
    tekst(240, 480, "WAT ZIJN BREUKEN?", kop),
    tekst(240, 840,
          "Een breuk is een deel van een geheel. Snijd je een taart in\n"
          "4 gelijke stukken, dan is elk stuk 1/4 deel van de taart.\n"
          "Eet je er 1 stuk van op, dan is er nog 3/4 deel over."),
    plaatje(480, 1680, 1440, 1440, "taart_in_vieren"),
    tekst(2280, 1740, "TIP:", rodeTip, 960),
    paneel(3360, 1680, 3120, 1560),
    tekst(3480, 1740,
          "Getallen met breuken\n"
          "kunnen ook groter zijn\n"
          "dan 1.\n"
          "Kijk maar:",
          opZwart, 2880),
    benoemd(tekst(3480, 2760, "Labeltje", opZwart, 2880), "labeltje"),
    tekst(240, 3360, "Zo is 1 1/2 hetzelfde als anderhalf."),
};
// Two black panels, 1340 and 1520 high. Each holds an opZwart heading 60 below the panel's top and
// a witKlein body 260 further down, both inset 120 and 6000 wide.
constexpr Onderdeel info3_boekje3[] = {
    tekst(240, 480, "Met breuken kun je ook rekenen. Twee dingen moet je kennen:"),
    paneel(240, 840, 6240, 1340),
    tekst(360, 900, "VEREENVOUDIGEN", opZwart, 3000),
    tekst(360, 1160,
          "Je deelt de teller en de noemer door hetzelfde getal.\n"
          "De breuk wordt dan eenvoudiger, maar blijft even groot.\n"
          "Voorbeelden:\n"
          "6/9 = 2/3 en 9/12 = 3/4\n"
          "(teller en noemer door 3 gedeeld).",
          witKlein, 6000),
    paneel(240, 2280, 6240, 1520),
    tekst(360, 2340, "GELIJKNAMIG MAKEN", opZwart, 3000),
    tekst(360, 2600,
          "Je maakt de noemers van twee breuken gelijk. Dan kun je ze\n"
          "goed vergelijken, optellen of aftrekken.\n"
          "Voorbeeld:\n"
          "2/3 = 8/12 en 3/4 = 9/12\n"
          "Dus 3/4 is groter dan 2/3.",
          witKlein, 6000),
};

// Booklet 4: graphs.
constexpr Onderdeel info1_boekje4[] = {
    tekst(240, 480,
          "In dit boekje gaat het over grafieken.\n"
          "Een grafiek noemen we ook wel een diagram.\n"
          "Beide woorden worden gebruikt; ze betekenen hetzelfde.\n"
          "\n"
          "Met een diagram zie je in een oogopslag hoe iets verdeeld\n"
          "is, bijvoorbeeld hoe de leerlingen van een school over de\n"
          "groepen verdeeld zijn.\n"
          "\n"
          "Ook laat een diagram goed zien hoe iets in de loop van de\n"
          "tijd verandert, bijvoorbeeld de temperatuur in een jaar of\n"
          "het aantal bezoekers van een pretpark per maand."),
    tekst(240, 3360, "Een diagram zegt vaak meer dan een heleboel getallen!", nadruk),
};
// The names column starts at 720 and is 2160 wide, so it ends exactly where the descriptions start
// at 2880. The five names stand level with the five descriptions.
constexpr Onderdeel info2_boekje4[] = {
    tekst(240, 480,
          "Er zijn verschillende soorten grafieken (diagrammen).\n"
          "Op blad 3 staan vijf knoppen. Elke knop laat een andere\n"
          "soort grafiek zien, met een korte uitleg erbij:"),
    tekst(720, 1320, "staaf\nsector\nlijn\nbalk\nmannetje/ vrouwtje", nadruk, 2160),
    tekst(2880, 1320,
          "- het staafdiagram\n"
          "- het cirkeldiagram\n"
          "- de lijngrafiek\n"
          "- het strookdiagram\n"
          "- twee groepen vergeleken"),
    tekst(240, 2640,
          "Je mag de voorbeelden zo vaak bekijken als je wilt.\n"
          "Klik maar een paar keer op dezelfde knop: vaak verandert\n"
          "de grafiek dan!"),
    hand(480, 3360),
    tekst(1080, 3480, "Lees ook goed de uitleg onder elke grafiek.", nadruk),
};
// The design holds just one navy panel, 1680 wide, reaching from 480 down to 3600. The page's
// button, set in ontwerpen, starts at 5040 and 3700, within the panel's width and just below it.
constexpr Onderdeel info3_boekje4[] = {
    paneel(4960, 480, 1680, 3120, marineblauw),
};

// Booklet 5: money.
constexpr Onderdeel info1_boekje5[] = {
    tekst(240, 480,
          "Vroeger bestond er geen geld. Mensen ruilden spullen met\n"
          "elkaar: een zak graan voor een kip, een mes voor honing.\n"
          "Dat heet ruilhandel.\n"
          "\n"
          "Later gingen mensen betalen met goud en zilver.\n"
          "Daarna kwamen er munten, en nog later ook papiergeld:\n"
          "de bankbiljetten. Geld is dus een ruilmiddel."),
    tekst(240, 2400,
          "Sinds 1 januari 2002 betalen we in 12 Europese landen\n"
          "met dezelfde munt: de euro.",
          nadruk),
    tekst(240, 3120,
          "Daarvoor had elk land zijn eigen geld; in Nederland was\n"
          "dat de gulden."),
};
constexpr Onderdeel info2_boekje5[] = {
    tekst(240, 480,
          "Met geld heb je elke dag te maken.\n"
          "Je doet boodschappen en betaalt bij de kassa.\n"
          "Betaal je met een briefje van 20 euro voor iets van 13,50\n"
          "euro, dan krijg je 6,50 euro wisselgeld terug.\n"
          "\n"
          "Soms heb je veel kleingeld in je portemonnee. Dan is het\n"
          "handig als je snel kunt optellen hoeveel het samen is.\n"
          "\n"
          "En spaar je voor iets moois, dan wil je weten hoeveel je al\n"
          "in je spaarpot hebt. Dan tel je je spaargeld."),
    tekst(240, 3240, "In dit boekje oefen je met rekenen met geld.", nadruk),
};
// The picture is named Image1 and takes 2400 by 1800 from (4200, 2400), below the text.
constexpr Onderdeel info3_boekje5[] = {
    tekst(240, 480,
          "Ga je op vakantie naar een land zonder euro, dan moet je\n"
          "geld wisselen. Dat doe je bij een bank of wisselkantoor.\n"
          "De bank gebruikt daarbij twee koersen:\n"
          "- een hogere koers als jij buitenlands geld koopt,\n"
          "- een lagere koers als jij het weer terug verkoopt.\n"
          "Wissel je na de vakantie je overgebleven geld terug,\n"
          "dan krijg je minder dan je ervoor betaald hebt."),
    benoemd(plaatje(4200, 2400, 2400, 1800, "bankier"), "Image1"),
};

// Booklet 6: time.
constexpr Onderdeel info1_boekje6[] = {
    tekst(240, 480,
          "Tijd speelt elke dag een rol. De school begint en eindigt op\n"
          "een vaste tijd, en ook de pauzes duren niet eindeloos.\n"
          "Je eet op vaste tijden, en je training of zwemles begint\n"
          "ook om een bepaalde tijd."),
    tekst(240, 1560, "Dit moet je zeker weten:"),
    paneel(1200, 1860, 4320, 1800),
    tekst(1440, 1960, "1 minuut\n1 uur\n1 etmaal (dag)\n1 week\n1 maand\n1 kwartaal\n1 jaar\n1 jaar",
          opZwartKlein, 1560),
    tekst(
        3120, 1960,
        "= 60 seconden\n= 60 minuten\n= 24 uur\n= 7 dagen\n= 4 weken\n= 3 maanden\n= 12 maanden\n= 52 weken",
        opZwartKlein, 2160),
};
// The hand at 480 ends at 960. The note beside it starts at 1080, 120 lower than the hand's top.
constexpr Onderdeel info2_boekje6[] = {
    tekst(240, 480,
          "Op een digitale klok zie je de tijd in cijfers, zoals 08:45.\n"
          "Na 12 uur 's middags tellen de uren gewoon door:\n"
          "1 uur 's middags is 13 uur, 2 uur 's middags is 14 uur,\n"
          "en 8 uur 's avonds is 20 uur.\n"
          "\n"
          "Om middernacht is het 24 uur. Dan begint een nieuwe dag,\n"
          "en daarom zeg je ook wel: het is 0:00 uur.\n"
          "\n"
          "Kwart over drie 's middags schrijf je als 15:15,\n"
          "en tien voor half acht 's avonds als 19:20."),
    hand(480, 3120),
    tekst(1080, 3240, "Op blad 3 kun je oefenen met klok kijken.", nadruk),
};
// This note is the only part. With left 2640 and width 3840 it reaches the 6480 margin, and the
// upper part of the page is left free.
constexpr Onderdeel info3_boekje6[] = {
    tekst(2640, 2880,
          "Klik op VOORBEELD, dan zie je\n"
          "steeds een andere tijd.\n"
          "Kijk goed naar de wijzers!",
          gewoon, 3840),
};

// Booklets 7 and 8: measures and geometry.
constexpr Onderdeel info1_boekje7_8[] = {
    tekst(240, 480,
          "Meten doe je elke dag: hoe lang is iets, hoe lang duurt\n"
          "iets, en hoe zwaar is iets? Lengte, tijd en gewicht druk je\n"
          "uit in getallen met een maat erachter: 3 meter, 20 minuten,\n"
          "5 kilo.\n"
          "\n"
          "Met die getallen kun je rekenen. Vaak moet je ook omrekenen\n"
          "van de ene maat naar de andere, bijvoorbeeld:"),
    tekst(1200, 2280, "1 uur = 60 minuten\n1 km = 1000 meter", nadruk),
    tekst(240, 3000,
          "In de boekjes 7 en 8 gaat het vooral over:\n"
          "omtrek, oppervlakte, inhoud en gewicht."),
};
constexpr Onderdeel info2_boekje7_8[] = {
    tekst(240, 480, "De oppervlakte van een rechthoek bereken je zo:"),
    tekst(1200, 720, "oppervlakte = lengte x breedte", nadruk),
    tekst(240, 1080,
          "Een tafel van 2 m lang en 1 m breed heeft dus een\n"
          "oppervlakte van 2 x 1 = 2 m².\n"
          "\n"
          "Maar ook een ronde tafel heeft een oppervlakte, al kun je\n"
          "die niet zomaar met lengte x breedte uitrekenen.\n"
          "\n"
          "Het belangrijkste is dat je begrijpt wat oppervlakte is,\n"
          "en dat je de maten kent: cm², dm², m², are en hectare."),
    hand(480, 3120),
    tekst(1080, 3120, "Kan de oppervlakte van jouw tafeltje ", nadruk),
    tekst(1080, 3360, "bijvoorbeeld 1 are zijn?", nadruk),
};
// Each formula sits on a black strip 375 high, running from 840 to 6480, with its text inset 120
// across and 60 down. A hand stands at 240, left of the strip. The two rows repeat at tops 780/840
// and 1740/1800.
constexpr Onderdeel info3_boekje7_8[] = {
    tekst(240, 480, "De omtrek van een figuur is de lengte van de rand eromheen."),
    hand(240, 780),
    paneel(840, 840, 5640, 375),
    tekst(960, 900, "omtrek rechthoek = 2 x lengte + 2 x breedte", opZwart, 5400),
    tekst(240, 1440, "De inhoud van een doos is hoeveel erin past."),
    hand(240, 1740),
    paneel(840, 1800, 5640, 375),
    tekst(960, 1860, "inhoud doos = lengte x breedte x hoogte", opZwart, 5400),
    tekst(240, 2400,
          "Maar dit zijn formules....\n"
          "Het gaat er vooral om dat je begrijpt wat je uitrekent."),
    tekst(240, 3000,
          "Is bijvoorbeeld 1 liter water hetzelfde als 10 cl water?\n"
          "En kan de omtrek van een voetbal 5 dm zijn?",
          nadruk),
};

// Booklet 9: mental arithmetic.
constexpr Onderdeel info1_boekje9[] = {
    tekst(240, 480,
          "Hoofdrekenen is rekenen zonder papier en zonder\n"
          "rekenmachine: je rekent uit je hoofd. Dat gaat het best als\n"
          "je handig rekent. Kijk eerst goed naar de getallen voordat\n"
          "je begint. Vaak kan het veel makkelijker!"),
    hand(480, 1560),
    tekst(1080, 1680, "VOORBEELD", kop, 3000),
    tekst(240, 2160,
          "Jan heeft 268 knikkers. Hij wint er 17 en verliest er 7.\n"
          "Hoeveel knikkers heeft hij nu?\n"
          "Handig: eerst 17 - 7 = 10. Hij heeft er dus 10 meer:\n"
          "268 + 10 = 278 knikkers.",
          nadruk),
    tekst(240, 3240, "Dat is makkelijker dan 268 + 17 = 285 en 285 - 7 = 278."),
};
// A width of 3840 makes the text block end at 4080, clear of the picture Info2_boekje9 places at
// 4200. The hand and the hint sit below, at 3360 and 3480.
constexpr Onderdeel info2_boekje9[] = {
    tekst(240, 480,
          "Je moet de tafels tot en met 15\n"
          "goed kennen, en de tafel van 25.\n"
          "\n"
          "Bij elke som heb je maar een\n"
          "beperkte tijd. Hoeveel tijd je\n"
          "nog hebt, zie je aan een gele\n"
          "balk. Die balk wordt langzaam\n"
          "kleiner. Is de balk weg, dan is\n"
          "je tijd op!",
          gewoon, 3840),
    hand(120, 3360),
    tekst(660, 3480, "KLIK OP 'BALK' OM TE ZIEN HOE DAT WERKT....", nadruk, 5940),
};
// The panel runs from 840 to 3600 and holds both tricks, and the closing line follows at 3660. The
// four-space indents keep the example lines under the text that follows each number.
constexpr Onderdeel info3_boekje9[] = {
    tekst(240, 480, "Een paar handige trucs bij het hoofdrekenen:"),
    paneel(240, 840, 6240, 2760),
    tekst(360, 960,
          "1. Maak een getal iets groter of kleiner, zodat je een\n"
          "    handig getal krijgt. Reken daarna het verschil terug.\n"
          "    Voorbeeld: 49 + 36 = 50 + 36 - 1 = 85\n"
          "    Voorbeeld: 8 x 99 = 8 x 100 - 8 = 792\n"
          "\n"
          "2. Keer 100 betekent: twee nullen erachter zetten.\n"
          "    Voorbeeld: 37 x 100 = 3700\n"
          "    Bij een kommagetal schuif je de komma twee\n"
          "    plaatsen naar rechts: 3,75 x 100 = 375",
          opZwart, 6000),
    tekst(240, 3660, "Zo kun je veel sommen snel uit je hoofd uitrekenen!", nadruk),
};

// Booklet 10: estimating.
constexpr Onderdeel info1_boekje10[] = {
    tekst(240, 480,
          "Schatten is iets anders dan precies uitrekenen,\n"
          "maar het is ook iets anders dan zomaar raden.\n"
          "Schatten zit daar precies tussenin:"),
    tekst(240, 1320, "precies uitrekenen  -  schatten  -  raden", nadruk),
    tekst(240, 1680,
          "Bij schatten gebruik je de aanwijzingen die je hebt, en je\n"
          "maakt een paar eenvoudige berekeningen. Zo kom je op een\n"
          "antwoord dat niet precies goed is, maar wel ongeveer.\n"
          "\n"
          "Voorbeeld: hoeveel leerlingen zitten er op jouw school?\n"
          "Er zijn 8 groepen van ongeveer 25 leerlingen.\n"
          "Dan zijn het er dus ongeveer 8 x 25 = 200."),
};
// A kop heading comes first, with the body text at 840, as on info2_boekje3.
constexpr Onderdeel info2_boekje10[] = {
    tekst(240, 480, "Waarom moet je schattend kunnen rekenen?", kop),
    tekst(240, 840,
          "Vaak heeft het geen zin om iets precies uit te rekenen.\n"
          "Soms kan het zelfs helemaal niet. Hoeveel mensen er op de\n"
          "wereld wonen, weet niemand precies: er worden er elke\n"
          "minuut geboren, en er gaan er elke minuut dood.\n"
          "\n"
          "Met schatten kun je ook controleren of een antwoord wel\n"
          "kan kloppen. Heb je uitgerekend dat 48 x 21 gelijk is aan\n"
          "10.080, dan zie je met schatten (50 x 20 = 1000) meteen\n"
          "dat er iets mis is!"),
    tekst(240, 3240, "Schatten is dus heel handig, ook met een rekenmachine.", nadruk),
};
constexpr Onderdeel info3_boekje10[] = {
    tekst(240, 480,
          "In dit boekje ga je schatten bij:\n"
          "- optellen, aftrekken, vermenigvuldigen en delen;\n"
          "- afronden: 2,98509 en 3,0056 zijn allebei bijna 3;\n"
          "- rekenen met een schaal, zoals op een landkaart;\n"
          "- controleren of een antwoord wel kan kloppen.\n"
          "\n"
          "Bij dat laatste moet je goed nadenken over hoe groot\n"
          "dingen in het echt zijn."),
    hand(480, 2640),
    tekst(1080, 2760, "Kan een vliegtuig ", nadruk),
    tekst(1080, 3000, "bijvoorbeeld wel 800 meter lang zijn?", nadruk),
};

// Booklet 11: number sense.
constexpr Onderdeel info1_boekje11[] = {
    tekst(240, 480,
          "Getallen schrijf je met cijfers. Er zijn maar tien cijfers:\n"
          "0, 1, 2, 3, 4, 5, 6, 7, 8 en 9.\n"
          "\n"
          "Hoeveel een getal waard is, hangt af van de cijfers en van\n"
          "de plaats waar ze staan. Kijk maar:"),
    tekst(480, 1800, "752\n7,52\n275", nadruk, 720),
    tekst(1320, 1800,
          "= 7 honderdtallen, 5 tientallen en 2 eenheden\n"
          "= 7 eenheden, 5 tienden en 2 honderdsten\n"
          "= 2 honderdtallen, 7 tientallen en 5 eenheden",
          nadruk),
    tekst(240, 2760,
          "Het zijn steeds dezelfde cijfers, maar het zijn drie heel\n"
          "verschillende getallen!"),
};
// The band is 6240 wide, from 240 to the 6480 margin, and its text begins with a space.
constexpr Onderdeel info2_boekje11[] = {
    tekst(240, 480,
          "Soms staat een getal in woorden, bijvoorbeeld:\n"
          "tweeduizend vierhonderdzeven. Dat moet je dan in cijfers\n"
          "kunnen schrijven: 2407.\n"
          "\n"
          "Getallen kun je ook op een getallenlijn zetten.\n"
          "Dan moet je kunnen zien naar welk getal een pijl wijst,\n"
          "of welke pijl bij een bepaald getal staat."),
    tekst(240, 2640, " Op blad 3 kun je oefenen met de getallenlijn....", blauweBand, 6240),
};
// The explanation at 1920 is held to a narrow column 2280 wide.
constexpr Onderdeel info3_boekje11[] = {
    tekst(240, 480, "Klik zo vaak op VOORBEELD als je wilt..."),
    tekst(240, 1920,
          "De pijl wijst naar\n"
          "het getal dat je\n"
          "in het zwarte vak\n"
          "ziet staan.",
          gewoon, 2280),
};

// Booklet 12: written arithmetic.
constexpr Opmaak somGetal{.punten = 12, .kleur = geel, .stap = 300, .hoogte = 315};
// The sum is built from parts: a black panel 1920 by 1320, the two addends in a 720-wide column at
// 2880, and the plus sign at 3600 level with the second addend (1620 = 1320 + 300, one stap of
// somGetal). A yellow panel 30 high forms the bar under them, and the answer 532 = 347 + 185
// stands below it.
constexpr Onderdeel info1_boekje12[] = {
    tekst(240, 480,
          "Cijferen is rekenen op papier, met de getallen onder elkaar.\n"
          "Je rekent dan cijfer voor cijfer, in kolommen."),
    paneel(2400, 1200, 1920, 1320),
    tekst(2880, 1320, "347\n185", somGetal, 720),
    tekst(3600, 1620, "+", somGetal, 360),
    paneel(2760, 1980, 840, 30, geel),
    tekst(2880, 2040, "532", somGetal, 720),
    tekst(240, 2760,
          "In het dagelijks leven hoef je niet vaak te cijferen:\n"
          "de kassa in de winkel rekent voor je, en moeilijke sommen\n"
          "doen de meeste mensen met een rekenmachine."),
};
// Text only, with groteNadruk for the single word that answers the question.
constexpr Onderdeel info2_boekje12[] = {
    tekst(240, 480, "Moet je in dit boekje dan lange, moeilijke sommen maken?"),
    tekst(240, 840, "Integendeel....", groteNadruk),
    tekst(240, 1320,
          "In dit boekje staan geen lange sommen die je eindeloos\n"
          "moet uitrekenen. Het gaat om eenvoudige sommen.\n"
          "\n"
          "Het belangrijkste is dat je weet wat je moet doen:\n"
          "moet je optellen, aftrekken, vermenigvuldigen of delen?\n"
          "\n"
          "Als je dat weet, is het uitrekenen meestal niet moeilijk."),
};
// The second text, 2880 wide from 240, ends at 3120, left of the teal block that Info3_boekje12
// places at 3360 for its calculator.
constexpr Onderdeel info3_boekje12[] = {
    tekst(240, 480,
          "Bij CIJFEREN kun je bij bepaalde sommen\n"
          "gebruik maken van een rekenmachientje op het scherm.\n"
          "Kijk maar....."),
    tekst(240, 1680,
          "Klik op de toetsen\n"
          "van de rekenmachine\n"
          "en reken een som uit.\n"
          "\n"
          "Probeer maar:\n"
          "12 + 30 =",
          gewoon, 2880),
};

// The span only refers to the static array of parts; the parts themselves are not copied.
constexpr PaginaOntwerp p(const char* naam, const char* opschrift, const char* kop,
                          std::span<const Onderdeel> inhoud, Knopontwerp knop) {
    return {naam, opschrift, kop, inhoud, knop};
}

constexpr const char* b11 = "info 'BOEKJE 11''"; // the first two pages of booklet 11 end in two apostrophes

// The entries go three per set, blad 1 to 3, in set order, because paginaOntwerp finds a design by
// 3 * set + blad - 1. The 33 entries cover 11 sets. Third pages mostly use sommenMaken, and four
// spell out a button of their own; on booklet 5 that button is a verder placed at 1320.
const std::array<PaginaOntwerp, 3 * aantalSets> ontwerpen = {
    p("info1_boekje1", "info 'BOEKJE 1'", "Procenten - blad 1", info1_boekje1, verder),
    p("info2_boekje1", "info 'BOEKJE 1'", "Procenten - blad 2", info2_boekje1, verder),
    p("info3_boekje1", "info 'BOEKJE 1'", "Procenten - blad 3", info3_boekje1,
      {"sommen maken...", 2280, 3960, 2175, 375}),
    p("info1_boekje2", "info 'BOEKJE 2'", "Verhoudingen - blad 1", info1_boekje2, verder),
    p("info2_boekje2", "info 'BOEKJE 2'", "Verhoudingen - blad 2", info2_boekje2, verder),
    p("info3_boekje2", "info 'BOEKJE 2'", "Verhoudingen - blad 3", info3_boekje2, sommenMaken),
    p("info1_boekje3", "info 'BOEKJE 3'", "Breuken - blad 1", info1_boekje3, verder),
    p("info2_boekje3", "info 'BOEKJE 3'", "Breuken - blad 2", info2_boekje3, verder),
    p("info3_boekje3", "info 'BOEKJE 3'", "Breuken - blad 3", info3_boekje3, sommenMaken),
    p("info1_boekje4", "info 'BOEKJE 4'", "Grafieken - blad 1", info1_boekje4, verder),
    p("info2_boekje4", "info 'BOEKJE 4'", "Grafieken - blad 2", info2_boekje4, verder),
    p("info3_boekje4", "info 'BOEKJE 4'", "Grafieken - blad 3", info3_boekje4,
      {"sommen maken", 5040, 3700, 1575, 615}),
    p("info1_boekje5", "info 'BOEKJE 5'", "Geld- blad 1", info1_boekje5, verder),
    p("info2_boekje5", "info 'BOEKJE 5'", "Geld - blad 2", info2_boekje5, verder),
    p("info3_boekje5", "info 'BOEKJE 5'", "Geld - blad 3", info3_boekje5, {"verder", 1320, 3240, 1935, 375}),
    p("info1_boekje6", "info 'BOEKJE 6'", "Tijd - blad 1", info1_boekje6, verder),
    p("info2_boekje6", "info 'BOEKJE 6'", "Tijd - blad 2", info2_boekje6, verder),
    p("info3_boekje6", "info 'BOEKJE 6'", "Tijd - blad 3", info3_boekje6, sommenMaken),
    p("info1_boekje7_8", "info 'BOEKJE 7 en 8'", "Meten en meetkunde - blad 1", info1_boekje7_8, verder),
    p("info2_boekje7_8", "info 'BOEKJE 7 en 8'", "Meten en meetkunde - blad 2", info2_boekje7_8, verder),
    p("info3_boekje7_8", "info 'BOEKJE 7 en 8'", "Meten en meetkunde - blad 3", info3_boekje7_8,
      {"sommen maken", 2520, 3960, 1815, 375}),
    p("info1_boekje9", "info 'BOEKJE 9'", "Hoofdrekenen - blad 1", info1_boekje9, verder),
    p("info2_boekje9", "info 'BOEKJE 9'", "Hoofdrekenen - blad 2", info2_boekje9, verder),
    p("info3_boekje9", "info 'BOEKJE 9'", "Hoofdrekenen - blad 3", info3_boekje9, sommenMaken),
    p("info1_boekje10", "info 'BOEKJE 10'", "Schatten - blad 1", info1_boekje10, verder),
    p("info2_boekje10", "info 'BOEKJE 10'", "Schatten - blad 2", info2_boekje10, verder),
    p("info3_boekje10", "info 'BOEKJE 10'", "Schatten - blad 3", info3_boekje10, sommenMaken),
    p("info1_boekje11", b11, "Getalkennis - blad 1", info1_boekje11, verder),
    p("info2_boekje11", b11, "Getalkennis - blad 2", info2_boekje11, verder),
    p("info3_boekje11", "info 'BOEKJE 11'", "Getalkennis - blad 3", info3_boekje11, sommenMaken),
    p("info1_boekje12", "info 'BOEKJE 12'", "Cijferen - blad 1", info1_boekje12, verder),
    p("info2_boekje12", "info 'BOEKJE 12'", "Cijferen - blad 2", info2_boekje12, verder),
    p("info3_boekje12", "info 'BOEKJE 12'", "Cijferen - blad 3", info3_boekje12, sommenMaken),
};

} // namespace

// Maps a booklet number from 1 to 12 to its set, 0 to 10. Booklets 7 and 8 share set 6, so the
// later booklets are shifted by two, e.g. 10 becomes 8. Any other number gives -1.
int setVanBoekje(int boekje) {
    if (boekje >= 1 && boekje <= 6) return boekje - 1;
    if (boekje == 7 || boekje == 8) return 6;
    if (boekje >= 9 && boekje <= 12) return boekje - 2;
    return -1;
}

// blad runs from 1 to 3; for example set 10, blad 3 gives index 32, the last entry. at() throws
// std::out_of_range for any index outside the array. That includes set -1, which setVanBoekje
// returns for an unknown booklet and which the cast turns into a huge unsigned value.
const PaginaOntwerp& paginaOntwerp(int set, int blad) {
    return ontwerpen.at(static_cast<std::size_t>(3 * set + blad - 1));
}
