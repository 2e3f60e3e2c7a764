/*
 * Defines the title lists of booklets and tasks at compile time, each entry pairing a shown title
 * with the name of the generator it runs. Tasks and some booklets reuse booklet entries through
 * the consteval uit, which copies an entry, optionally under a new title, and stops compilation
 * when the title is missing. lijsten maps each booklet and ordinary task code to its list. Review
 * tasks live in herhalingen instead: for each source task, three title groups, plus an ordered set
 * of lists in which their titles are looked up. The exported functions search these tables by
 * exact code and hand out spans into arrays of static storage, so the spans stay valid.
 */
#include "exercises/titlelists.h"

#include <cmath>
#include <string_view>

namespace {

// A list that offers an exercise of a booklet takes the booklet's own entry, so each title and
// its generator are written once. A title the booklet lacks does not compile.
consteval Titel uit(std::span<const Titel> boekje, std::string_view titel) {
    // Scans in order and returns the first entry whose title matches exactly; the throw is reached
    // only when none does, and a throw in a consteval call stops the build. The booklet must
    // already be fully defined, so each booklet stays above every list that quotes it.
    for (const Titel& t : boekje)
        if (std::string_view(t.titel) == titel) return t;
    throw "the booklet has no entry with this title";
}
// The booklet's exercise under the list's own title.
consteval Titel uit(std::span<const Titel> boekje, std::string_view titel, const char* eigenTitel) {
    // Keeps the generator and swaps the title. taak13 offers boekje02's "cirkels" as "cirkel (2)",
    // and taak06 offers boekje12's "snel!" as "snel"; review groups must then use the new title.
    return {eigenTitel, uit(boekje, titel).generator};
}

// Each entry holds a title and the name of the generator it runs, in the order the list offers
// them.
constexpr Titel boekje01[] = {
    {"alcohol", "B_alcohol_01_08_Click"},
    {"grasveld", "B_grasveld_01_08_click"},
    {"bevolking", "L_bevolking_01_08_click"},
    {"computer", "L_computer_01_08_click"},
    {"examen", "L_examen_01_08_click"},
    {"snel!", "L_snel_01_08_click"},
    {"voetbal", "L_voetbal_01_08_click"},
    {"blessures", "M_blessures_01_08_click"},
    {"hele procenten", "M_hele_procenten_01_08_click"},
    {"rente", "M_rente_01_08_click"},
    {"kommaprocenten", "Z_kommaprocenten_01_08_click"},
};

constexpr Titel boekje02[] = {
    {"huis", "B_huis_02_16_click"},
    {"maatbeker", "B_maatbeker_02_16_click"},
    {"vakantie", "B_vakantie_02_16_click"},
    {"cirkels", "L_cirkels_02_16_click"},
    {"fietspad (1)", "L_fietspad_1_02_16_click"},
    {"museum", "L_museum_02_16_click"},
    {"fietspad (2)", "M_fietspad_2_02_16_click"},
    {"tandwielen", "M_tandwielen_02_16_click"},
    {"brandstofverbruik", "Z_brandstofverbruik_02_16_click"},
    {"tuinman", "Z_tuinman_02_16_click"},
    {"uitgaven", "Z_uitgaven_02_16_click"},
};

// The "maatbeker" entry is copied from boekje02, so changing its generator there changes both
// lists. Moving boekje02 below this line breaks the build.
constexpr Titel boekje03[] = {
    {"chocolade", "B_chocolade_03_03_click"},
    {"helen", "B_helen_03_03_click"},
    uit(boekje02, "maatbeker"),
    {"vlakjes", "B_vlakjes_03_03_click"},
    {"helen maken", "L_helen_maken_03_03_click"},
    {"marathon", "L_marathon_03_03_click"},
    {"optellen", "L_optellen_03_14_click"},
    {"prijzen", "L_prijzen_03_03_click"},
    {"procenten", "L_procenten_03_14_click"},
    {"stukken", "L_stukken_03_14_click"},
    {"aanvullen (1)", "M_aanvullen_1_03_14_click"},
    {"aanvullen (2)", "M_aanvullen_2_03_14_click"},
    {"aftrekken", "M_aftrekken_03_14_click"},
    {"getallenlijn", "M_getallenlijn_03_03_click"},
    {"grootste/kleinste", "M_grootste_kleinste_03_03_click"},
    {"olievat", "M_olievat_03_06_click"},
    {"snel!", "M_snel_03_03_click"},
    {"tussen in", "M_tussen_in_03_14_click"},
    {"vereenvoudigen", "M_vereenvoudigen_03_14_click"},
    {"delen", "Z_delen_03_14_click"},
    {"vermenigvuldigen", "Z_vermenigvuldigen_03_14_click"},
};

// Also serves as taak18 through lijsten, and its titles are searched in the last review's lookup.
constexpr Titel boekje04[] = {
    {"inwoners", "B_inwoners_04_18_click"},         {"rusthuis", "B_rusthuis_04_18_click"},
    {"hardlopen (1)", "L_hardlopen_1_04_18_click"}, {"hardlopen (2)", "L_hardlopen_2_04_18_click"},
    {"inkomen", "L_inkomen_04_18_click"},           {"regenval", "L_regenval_04_18_click"},
    {"vakanties", "L_vakanties_04_18_click"},       uit(boekje01, "bevolking"),
    {"dollars", "M_dollars_04_18_click"},           {"roken", "Z_roken_04_18_click"},
    {"verkiezingen", "Z_verkiezingen_04_18_click"},
};

// Quotes "computer" and "rente" from boekje01 and "brandstofverbruik" from boekje02, so those keep
// the generators of their first booklet.
constexpr Titel boekje05[] = {
    {"spaarpot", "B_spaarpot_05_07_click"},
    {"wisselen", "B_wisselen_05_07_click"},
    {"bijbetalen", "L_bijbetalen_05_07_click"},
    {"krantenwijk", "L_krantenwijk_05_07_click"},
    {"snel!", "L_snel_05_07_click"},
    {"terugbetalen", "L_terugbetalen_05_07_click"},
    {"vreemd geld (1)", "L_vreemd_geld_1_05_07_click"},
    {"vreemd geld (2)", "L_vreemd_geld_2_05_07_click"},
    {"boodschap", "M_boodschap_05_07_click"},
    {"brandstof", "M_brandstof_05_07_click"},
    {"CD's", "M_CDs_05_07_click"},
    uit(boekje01, "computer"),
    {"niet gepast", "M_niet_gepast_05_07_click"},
    uit(boekje01, "rente"),
    uit(boekje02, "brandstofverbruik"),
    {"huren", "Z_huren_05_07_click"},
};

// Serves as taak04 in lijsten as well, so an edit here changes both lists; boekje05 must stay
// above it for the "huren" copy.
constexpr Titel boekje06[] = {
    {"datum", "B_datum_06_04_click"},
    {"wedstrijd", "B_wedstrijd_06_04_click"},
    {"boeken", "L_boeken_06_04_click"},
    uit(boekje05, "huren"),
    {"wachten", "L_wachten_06_04_click"},
    {"kilometers", "M_kilometers_06_04_click"},
    {"naar school", "M_naar_school_06_04_click"},
    {"snel!", "M_snel_06_04_click"},
    {"trein", "M_trein_06_04_click"},
    {"wereldtijden", "Z_wereldtijden_06_04_click"},
};

constexpr Titel boekje07[] = {
    {"oppervlakte", "B_oppervlakte_07_12_click"},
    {"rechthoek", "B_rechthoek_07_12_click"},
    {"doos", "L_doos_07_12_click"},
    {"fietsen", "L_fietsen_07_09_click"},
    {"optellen (1)", "L_optellen_1_07_09_click"},
    {"optellen (2)", "L_optellen_2_07_09_click"},
    {"schilder", "L_schilder_07_12_click"},
    {"snel! (1)", "L_snel_1_07_09_click"},
    {"snel! (2)", "L_snel_2_07_09_click"},
    {"vakantie", "L_vakantie_07_09_click"},
    {"bedrijfsruimte", "M_bedrijfsruimte_07_12_click"},
    {"behangen", "M_behangen_07_09_click"},
    {"draad", "M_draad_07_12_click"},
    {"figuren", "M_figuren_07_12_click"},
    {"L-vorm", "M_L_vorm_07_12_click"},
    {"tuin", "M_tuin_07_09_click"},
    {"vliegtuig", "Z_vliegtuig_07_09_click"},
    {"tegels", "Z_tegels_07_12_click"},
};

constexpr Titel boekje08[] = {
    {"inhoud", "B_inhoud_08_17_click"},       {"schatten", "B_schatten_08_17_click"},
    {"doos", "L_doos_08_17_click"},           {"gewichten", "L_gewichten_08_17_click"},
    {"optellen", "L_optellen_08_17_click"},   {"watertank", "L_watertank_07_17_click"},
    {"opbrengst", "M_opbrengst_08_12_click"}, {"worst", "M_worst_08_17_click"},
};

constexpr Titel boekje09[] = {
    {"tafels", "B_tafels_09_02_click"},     {"aftrekken", "L_aftrekken_09_01_click"},
    {"delen (1)", "L_delen_1_09_06_click"}, {"keer", "L_keer_09_02_click"},
    {"delen (2)", "M_delen_2_09_06_click"}, {"nullen", "M_nullen_09_06_click"},
    {"komma", "Z_komma_09_06_click"},
};

constexpr Titel boekje10[] = {
    {"gestreept", "B_gestreept_10_03_click"}, {"schatten (1)", "B_schatten_1_10_09_click"},
    {"betegelen", "L_betegelen_10_12_click"}, {"bezoekers", "L_bezoekers_10_00_click"},
    {"schaal", "L_schaal_10_16_click"},       {"schatten (2)", "L_schatten_2_10_09_click"},
    {"erfenis", "M_erfenis_10_07_click"},     {"seconden", "M_seconden_10_06_click"},
};

constexpr Titel boekje11[] = {
    {"getallenlijn", "B_getallenlijn_11_01_click"},
    {"letters", "B_letters_11_01_click"},
    {"onder elkaar", "B_onder_elkaar_11_01_click"},
    {"pijl (1)", "B_pijl_1_11_06_click"},
    {"pijl (2)", "B_pijl_2_11_06_click"},
    {"schatten", "B_schatten_11_01_click"},
    {"waarde", "B_waarde_11_01_click"},
    {"na de komma", "L_na_de_komma_11_06_click"},
    {"optellen", "L_optellen_11_01_click"},
    {"pijlverwijzing", "L_pijlverwijzing_11_06_click"},
    {"samenstellen", "L_samenstellen_11_06_click"},
    {"schoolbord", "L_schoolbord_11_06_click"},
    {"dichtst bij", "M_dichtst_bij_11_06_click"},
    {"grootste/kleinste", "M_grootste_kleinste_11_01_click"},
    {"tabel", "M_tabel_11_01_click"},
};

constexpr Titel boekje12[] = {
    {"inwoners (1)", "B_inwoners_1_12_01_click"},
    {"inwoners (2)", "B_inwoners_2_12_01_click"},
    {"anders", "L_anders_12_02_click"},
    {"door elkaar", "L_door_elkaar_12_02_click"},
    {"haakjes", "L_haakjes_12_02_click"},
    {"na elkaar", "L_na_elkaar_12_01_click"},
    {"onder elkaar", "L_onder_elkaar_12_06_click"},
    {"controle", "M_controle_12_02_click"},
    {"flesjes", "M_flesjes_12_02_click"},
    {"maal", "M_maal_12_02_click"},
    {"snel!", "M_snel_12_06_click"},
    {"BTW", "Z_BTW_12_08_click"},
    {"lenen", "Z_lenen_12_07_click"},
    {"memory", "Z_memory_12_02_click"},
    {"sponsorloop", "Z_sponsorloop_12_07"},
};

// Every entry comes from a booklet, so these titles are the booklets' own, and the review groups
// for taak01 name them the same way.
constexpr Titel taak01[] = {
    uit(boekje11, "getallenlijn"), uit(boekje12, "inwoners (1)"),      uit(boekje12, "inwoners (2)"),
    uit(boekje11, "letters"),      uit(boekje11, "onder elkaar"),      uit(boekje11, "schatten"),
    uit(boekje11, "waarde"),       uit(boekje09, "aftrekken"),         uit(boekje12, "na elkaar"),
    uit(boekje11, "optellen"),     uit(boekje11, "grootste/kleinste"), uit(boekje11, "tabel"),
};

constexpr Titel taak02[] = {
    uit(boekje09, "tafels"),  uit(boekje12, "anders"), uit(boekje12, "door elkaar"),
    uit(boekje12, "haakjes"), uit(boekje09, "keer"),   uit(boekje12, "controle"),
    uit(boekje12, "flesjes"), uit(boekje12, "maal"),   uit(boekje12, "memory"),
};

// Mixes boekje03 entries with boekje10's "gestreept" and boekje02's "maatbeker", which is the same
// entry boekje03 copies, so both lists run one generator for it.
constexpr Titel taak03[] = {
    uit(boekje03, "chocolade"),         uit(boekje10, "gestreept"), uit(boekje03, "helen"),
    uit(boekje02, "maatbeker"),         uit(boekje03, "vlakjes"),   uit(boekje03, "helen maken"),
    uit(boekje03, "marathon"),          uit(boekje03, "prijzen"),   uit(boekje03, "getallenlijn"),
    uit(boekje03, "grootste/kleinste"), uit(boekje03, "snel!"),
};

// Titles repeated across booklets, such as "snel!", are told apart by the booklet named, so
// uit(boekje12, ...) and uit(boekje03, ...) give different generators.
constexpr Titel taak06[] = {
    uit(boekje11, "pijl (1)"),     uit(boekje11, "pijl (2)"),      uit(boekje09, "delen (1)"),
    uit(boekje11, "na de komma"),  uit(boekje12, "onder elkaar"),  uit(boekje11, "pijlverwijzing"),
    uit(boekje11, "samenstellen"), uit(boekje11, "schoolbord"),    uit(boekje09, "delen (2)"),
    uit(boekje11, "dichtst bij"),  uit(boekje09, "nullen"),        uit(boekje03, "olievat"),
    uit(boekje10, "seconden"),     uit(boekje12, "snel!", "snel"), uit(boekje09, "komma"),
};

// Follows boekje05's order and adds boekje10's "erfenis" and boekje12's "lenen" and "sponsorloop".
// The entries quoted from boekje01 and boekje02 are the same ones boekje05 copies.
constexpr Titel taak07[] = {
    uit(boekje05, "spaarpot"),
    uit(boekje05, "wisselen"),
    uit(boekje05, "bijbetalen"),
    uit(boekje05, "krantenwijk"),
    uit(boekje05, "snel!"),
    uit(boekje05, "terugbetalen"),
    uit(boekje05, "vreemd geld (1)"),
    uit(boekje05, "vreemd geld (2)"),
    uit(boekje05, "boodschap"),
    uit(boekje05, "brandstof"),
    uit(boekje05, "CD's"),
    uit(boekje01, "computer"),
    uit(boekje10, "erfenis"),
    uit(boekje05, "niet gepast"),
    uit(boekje01, "rente"),
    uit(boekje02, "brandstofverbruik"),
    uit(boekje05, "huren"),
    uit(boekje12, "lenen"),
    uit(boekje12, "sponsorloop"),
};

// All of boekje01 in its order, with boekje12's "BTW" inserted before the last title.
constexpr Titel taak08[] = {
    uit(boekje01, "alcohol"),  uit(boekje01, "grasveld"),  uit(boekje01, "bevolking"),
    uit(boekje01, "computer"), uit(boekje01, "examen"),    uit(boekje01, "snel!"),
    uit(boekje01, "voetbal"),  uit(boekje01, "blessures"), uit(boekje01, "hele procenten"),
    uit(boekje01, "rente"),    uit(boekje12, "BTW"),       uit(boekje01, "kommaprocenten"),
};

constexpr Titel taak09[] = {
    uit(boekje10, "schatten (1)"), uit(boekje07, "fietsen"),      uit(boekje07, "optellen (1)"),
    uit(boekje07, "optellen (2)"), uit(boekje10, "schatten (2)"), uit(boekje07, "snel! (1)"),
    uit(boekje07, "snel! (2)"),    uit(boekje07, "vakantie"),     uit(boekje07, "behangen"),
    uit(boekje07, "tuin"),         uit(boekje07, "vliegtuig"),
};

// Entries of its own only; no booklet holds them, so nothing else can quote them through uit.
constexpr Titel taak11[] = {
    {"snel!", "B_snel_00_11_click"},
    {"berekenen", "L_berekenen_00_11_click"},
    {"in woorden", "L_in_woorden_00_11_click"},
    {"korter", "L_korter_00_11_click"},
    {"volgorde", "L_volgorde_00_11_click"},
    {"bacterie", "M_bacterie_00_11_click"},
    {"bloembollen", "M_bloembollen_00_11_click"},
    {"fabriekshal", "M_fabriekshal_00_11_click"},
    {"stroopwafels", "M_stroopwafels_00_11_click"},
    {"spaargeld", "Z_spaargeld_00_11_click"},
};

constexpr Titel taak12[] = {
    uit(boekje07, "oppervlakte"), uit(boekje07, "rechthoek"), uit(boekje10, "betegelen"),
    uit(boekje07, "doos"),        uit(boekje07, "schilder"),  uit(boekje07, "bedrijfsruimte"),
    uit(boekje07, "draad"),       uit(boekje07, "figuren"),   uit(boekje07, "L-vorm"),
    uit(boekje08, "opbrengst"),   uit(boekje07, "tegels"),
};

// Its own entries plus boekje02's "cirkels" renamed, so the review groups for taak13 must say
// "cirkel (2)".
constexpr Titel taak13[] = {
    {"cirkel (1)", "B_cirkel_1_00_13_click"},     uit(boekje02, "cirkels", "cirkel (2)"),
    {"blikjes", "M_blikjes_00_13_click"},         {"huls", "M_huls_00_13_click"},
    {"in elkaar", "M_in_elkaar_00_13_click"},     {"pizza", "M_pizza_00_13_click"},
    {"skelterbaan", "M_skelterbaan_00_13_click"}, {"vijver", "M_vijver_00_13_click"},
    {"fietswiel", "Z_fietswiel_00_13_click"},     {"terras", "Z_terras_00_13_click"},
};

constexpr Titel taak14[] = {
    uit(boekje03, "optellen"),         uit(boekje03, "procenten"),      uit(boekje03, "stukken"),
    uit(boekje03, "aanvullen (1)"),    uit(boekje03, "aanvullen (2)"),  uit(boekje03, "aftrekken"),
    uit(boekje03, "tussen in"),        uit(boekje03, "vereenvoudigen"), uit(boekje03, "delen"),
    uit(boekje03, "vermenigvuldigen"),
};

// boekje02 in its order, with boekje10's "schaal" placed after "museum".
constexpr Titel taak16[] = {
    uit(boekje02, "huis"),         uit(boekje02, "maatbeker"),
    uit(boekje02, "vakantie"),     uit(boekje02, "cirkels"),
    uit(boekje02, "fietspad (1)"), uit(boekje02, "museum"),
    uit(boekje10, "schaal"),       uit(boekje02, "fietspad (2)"),
    uit(boekje02, "tandwielen"),   uit(boekje02, "brandstofverbruik"),
    uit(boekje02, "tuinman"),      uit(boekje02, "uitgaven"),
};

// "cilinder", "dichtheid" and "volumeprocent" are its own; the rest come from boekje08.
constexpr Titel taak17[] = {
    uit(boekje08, "inhoud"),
    uit(boekje08, "schatten"),
    uit(boekje08, "doos"),
    uit(boekje08, "gewichten"),
    uit(boekje08, "optellen"),
    uit(boekje08, "watertank"),
    {"cilinder", "M_cilinder_00_17_click"},
    uit(boekje08, "worst"),
    {"dichtheid", "Z_dichtheid_00_17_click"},
    {"volumeprocent", "Z_volumeprocent_00_17_click"},
};

constexpr Titel taak19[] = {
    {"energie", "L_energie_00_19_click"},
    {"gas (1)", "L_gas_1_00_19_click"},
    {"elektriciteit (1)", "M_elektriciteit_1_00_19_click"},
    {"elektriciteit (2)", "M_elektriciteit_2_00_19_click"},
    {"voeding (1)", "M_voeding_1_00_19_click"},
    {"voeding (2)", "M_voeding_2_00_19_click"},
    {"water (1)", "M_water_1_00_19_click"},
    {"water (2)", "M_water_2_00_19_click"},
    {"elektriciteit (3)", "Z_elektriciteit_3_00_19_click"},
    {"gas (2)", "Z_gas_2_00_19_click"},
};

// Maps each code to its list. Review codes are absent, so fixedList returns nothing for them.
// taak04 and taak18 share boekje06's and boekje04's spans instead of having lists of their own.
// Codes are compared exactly, so these strings are the keys callers must pass.
const Lijst lijsten[] = {
    {"boekje01", boekje01}, {"boekje02", boekje02}, {"boekje03", boekje03}, {"boekje04", boekje04},
    {"boekje05", boekje05}, {"boekje06", boekje06}, {"boekje07", boekje07}, {"boekje08", boekje08},
    {"boekje09", boekje09}, {"boekje10", boekje10}, {"boekje11", boekje11}, {"boekje12", boekje12},
    {"taak01", taak01},     {"taak02", taak02},     {"taak03", taak03},     {"taak04", boekje06},
    {"taak06", taak06},     {"taak07", taak07},     {"taak08", taak08},     {"taak09", taak09},
    {"taak11", taak11},     {"taak12", taak12},     {"taak13", taak13},     {"taak14", taak14},
    {"taak16", taak16},     {"taak17", taak17},     {"taak18", boekje04},   {"taak19", taak19},
};

// Review groups: for each source task the groups A, B and C.
const char* const taak05_taak01_a[] = {"getallenlijn", "inwoners (1)", "inwoners (2)", "letters"};
const char* const taak05_taak01_b[] = {"onder elkaar", "schatten", "waarde", "aftrekken"};
const char* const taak05_taak01_c[] = {"na elkaar", "optellen", "grootste/kleinste", "tabel"};
const char* const taak05_taak02_a[] = {"tafels", "anders", "door elkaar"};
const char* const taak05_taak02_b[] = {"haakjes", "keer", "controle"};
const char* const taak05_taak02_c[] = {"flesjes", "maal", "memory"};
const char* const taak05_taak03_a[] = {"chocolade", "gestreept", "helen", "maatbeker"};
const char* const taak05_taak03_b[] = {"vlakjes", "helen maken", "marathon", "prijzen"};
// Groups need not be the same size; this one has two titles, and kiesGroep returns whichever group
// the draw picks.
const char* const taak05_taak03_c[] = {"getallenlijn", "grootste/kleinste"};
const char* const taak05_taak04_a[] = {"datum", "wedstrijd", "boeken", "huren"};
const char* const taak05_taak04_b[] = {"wachten", "kilometers", "naar school"};
const char* const taak05_taak04_c[] = {"trein", "wereldtijden"};
// Each row ties a source task to its A, B and C titles. The titles are matched by text against the
// lists in the review's lookup order, not against the named source task alone.
const Herhalingsgroep taak05[] = {
    {"taak01", taak05_taak01_a, taak05_taak01_b, taak05_taak01_c},
    {"taak02", taak05_taak02_a, taak05_taak02_b, taak05_taak02_c},
    {"taak03", taak05_taak03_a, taak05_taak03_b, taak05_taak03_c},
    {"taak04", taak05_taak04_a, taak05_taak04_b, taak05_taak04_c},
};

// "delen (2)" sits in group A beside "delen (1)", so groups do not follow the source list's order.
// taak06's "snel" is in none of the three, so a draw from these groups never yields it.
const char* const taak10_taak06_a[] = {"pijl (1)", "pijl (2)", "delen (1)", "delen (2)", "na de komma"};
const char* const taak10_taak06_b[] = {"pijlverwijzing", "samenstellen", "schoolbord", "dichtst bij",
                                       "onder elkaar"};
const char* const taak10_taak06_c[] = {"nullen", "olievat", "seconden", "komma"};
const char* const taak10_taak07_a[] = {"spaarpot", "wisselen", "bijbetalen", "krantenwijk", "terugbetalen"};
const char* const taak10_taak07_b[] = {"vreemd geld (1)", "vreemd geld (2)", "boodschap", "brandstof", "CD's",
                                       "computer"};
const char* const taak10_taak07_c[] = {"erfenis", "niet gepast", "rente",      "brandstofverbruik",
                                       "huren",   "lenen",       "sponsorloop"};
const char* const taak10_taak08_a[] = {"alcohol", "grasveld", "bevolking", "computer"};
const char* const taak10_taak08_b[] = {"examen", "voetbal", "blessures"};
const char* const taak10_taak08_c[] = {"hele procenten", "rente", "BTW", "kommaprocenten"};
const char* const taak10_taak09_a[] = {"schatten (1)", "schatten (2)", "fietsen"};
const char* const taak10_taak09_b[] = {"vakantie", "optellen (1)", "optellen (2)"};
const char* const taak10_taak09_c[] = {"behangen", "tuin", "vliegtuig"};
const Herhalingsgroep taak10[] = {
    {"taak06", taak10_taak06_a, taak10_taak06_b, taak10_taak06_c},
    {"taak07", taak10_taak07_a, taak10_taak07_b, taak10_taak07_c},
    {"taak08", taak10_taak08_a, taak10_taak08_b, taak10_taak08_c},
    {"taak09", taak10_taak09_a, taak10_taak09_b, taak10_taak09_c},
};

// taak11's "snel!" is in no group, so reviews drawing from these groups never offer it.
const char* const taak15_taak11_a[] = {"berekenen", "in woorden", "korter"};
const char* const taak15_taak11_b[] = {"volgorde", "bacterie", "bloembollen"};
const char* const taak15_taak11_c[] = {"fabriekshal", "stroopwafels", "spaargeld"};
const char* const taak15_taak12_a[] = {"oppervlakte", "rechthoek", "betegelen", "doos"};
const char* const taak15_taak12_b[] = {"schilder", "bedrijfsruimte", "draad", "figuren"};
const char* const taak15_taak12_c[] = {"L-vorm", "opbrengst", "tegels"};
// Uses taak13's own title "cirkel (2)" rather than boekje02's "cirkels"; the taak16 group keeps
// "cirkels" because taak16 takes the booklet's title unchanged.
const char* const taak15_taak13_a[] = {"cirkel (1)", "cirkel (2)", "blikjes"};
const char* const taak15_taak13_b[] = {"huls", "in elkaar", "pizza", "skelterbaan"};
const char* const taak15_taak13_c[] = {"vijver", "fietswiel", "terras"};
const char* const taak15_taak14_a[] = {"optellen", "procenten", "stukken"};
const char* const taak15_taak14_b[] = {"aanvullen (1)", "aanvullen (2)", "aftrekken"};
const char* const taak15_taak14_c[] = {"tussen in", "vereenvoudigen", "delen", "vermenigvuldigen"};
const Herhalingsgroep taak15[] = {
    {"taak11", taak15_taak11_a, taak15_taak11_b, taak15_taak11_c},
    {"taak12", taak15_taak12_a, taak15_taak12_b, taak15_taak12_c},
    {"taak13", taak15_taak13_a, taak15_taak13_b, taak15_taak13_c},
    {"taak14", taak15_taak14_a, taak15_taak14_b, taak15_taak14_c},
};

const char* const taak20_taak16_a[] = {"huis", "maatbeker", "vakantie", "cirkels"};
const char* const taak20_taak16_b[] = {"fietspad (1)", "museum", "schaal", "fietspad (2)"};
const char* const taak20_taak16_c[] = {"tandwielen", "brandstofverbruik", "tuinman", "uitgaven"};
const char* const taak20_taak17_a[] = {"inhoud", "schatten", "doos", "gewichten"};
// "cilinder" is found through taak17's own entry, since no booklet has it.
const char* const taak20_taak17_b[] = {"optellen", "watertank", "cilinder"};
const char* const taak20_taak17_c[] = {"worst", "dichtheid", "volumeprocent"};
const char* const taak20_taak19_a[] = {"energie", "gas (1)", "gas (2)"};
const char* const taak20_taak19_b[] = {"voeding (1)", "voeding (2)", "water (1)", "water (2)"};
const char* const taak20_taak19_c[] = {"elektriciteit (1)", "elektriciteit (2)", "elektriciteit (3)"};
// Three source tasks here, against four in the other reviews; herhalingsgroepen returns however
// many are listed.
const Herhalingsgroep taak20[] = {
    {"taak16", taak20_taak16_a, taak20_taak16_b, taak20_taak16_c},
    {"taak17", taak20_taak17_a, taak20_taak17_b, taak20_taak17_c},
    {"taak19", taak20_taak19_a, taak20_taak19_b, taak20_taak19_c},
};

// Ties a review code to its groups and to the list codes its titles are looked up in. Groups and
// lookup order are kept apart, so a list can be searched without having a group, as taak18 is in
// the last review.
struct Herhaling {
    const char* code;
    std::span<const Herhalingsgroep> groepen;
    // Lists a review title is looked up in, in order.
    std::span<const char* const> opzoeken;
};

// Each lookup order names its review's source tasks in ascending order, which decides which list
// wins when a title appears in several.
const char* const opzoeken05[] = {"taak01", "taak02", "taak03", "taak04"};
const char* const opzoeken10[] = {"taak06", "taak07", "taak08", "taak09"};
const char* const opzoeken15[] = {"taak11", "taak12", "taak13", "taak14"};
// Task 18 has no review group, but its titles are looked up after task 17's.
const char* const opzoeken20[] = {"taak16", "taak17", "taak18", "taak19"};

// The only review codes: isReviewCode, herhalingsgroepen and reviewGenerator know these four and
// no others.
const Herhaling herhalingen[] = {
    {"taak05", taak05, opzoeken05},
    {"taak10", taak10, opzoeken10},
    {"taak15", taak15, opzoeken15},
    {"taak20", taak20, opzoeken20},
};

// Linear search with an exact, case-sensitive compare (QAnyStringView::compare's default), giving
// nullptr when no review has the code.
const Herhaling* herhaling(QAnyStringView code) {
    for (const auto& h : herhalingen)
        if (QAnyStringView::compare(code, QLatin1String(h.code)) == 0) return &h;
    return nullptr;
}

} // namespace

std::span<const Lijst> fixedLists() {
    return lijsten;
}

// Returns the first list whose code matches, so taak04 gives boekje06's span. An unknown code
// gives an empty span, and a caller's loop over it does nothing.
std::span<const Titel> fixedList(QAnyStringView code) {
    for (const auto& lijst : lijsten)
        if (QAnyStringView::compare(code, QLatin1String(lijst.code)) == 0) return lijst.titels;
    return {};
}

// True only for taak05, taak10, taak15 and taak20.
bool isReviewCode(QAnyStringView code) {
    return herhaling(code) != nullptr;
}

// Groups come in the order written in the review's table; any other code gives an empty span.
std::span<const Herhalingsgroep> herhalingsgroepen(QAnyStringView code) {
    const Herhaling* h = herhaling(code);
    return h ? h->groepen : std::span<const Herhalingsgroep>{};
}

// r is compared with float literals, so r = 0.67f still counts as B. A draw in the gap between the
// first two bounds, such as r = 0.335f, fails both tests and returns group C.
std::span<const char* const> kiesGroep(const Herhalingsgroep& groep, float r) {
    if (r < 0.33f) return groep.a;
    if (r >= 0.34f && r <= 0.67f) return groep.b;
    return groep.c;
}

// Searches the review's lookup lists in order and returns the first title match, so a title held
// by several lists runs the earliest list's generator. Example: reviewGenerator("taak10", "rente")
// finds nothing in taak06 and stops at taak07's copy of boekje01's entry, "M_rente_01_08_click".
// An unknown review code or title gives nullptr.
const char* reviewGenerator(QAnyStringView reviewCode, QAnyStringView title) {
    const Herhaling* h = herhaling(reviewCode);
    if (!h) return nullptr;
    // A code in opzoeken that is not in lijsten gives an empty span here and is passed over.
    for (const char* bron : h->opzoeken)
        for (const Titel& t : fixedList(QLatin1String(bron)))
            if (QAnyStringView::compare(title, QLatin1String(t.titel)) == 0) return t.generator;
    return nullptr;
}
