#pragma once

#include "exercises/oefening.h"

// Booklet 1: percentages.
void B_alcohol_01_08_Click(Oefening& o);
void B_grasveld_01_08_click(Oefening& o);
void L_bevolking_01_08_click(Oefening& o);
void L_computer_01_08_click(Oefening& o);
void L_examen_01_08_click(Oefening& o);
void L_snel_01_08_click(Oefening& o);
void L_voetbal_01_08_click(Oefening& o);
void M_blessures_01_08_click(Oefening& o);
void M_hele_procenten_01_08_click(Oefening& o);
void M_rente_01_08_click(Oefening& o);
void Z_kommaprocenten_01_08_click(Oefening& o);

// Booklet 2: ratios.
void B_huis_02_16_click(Oefening& o);
void B_maatbeker_02_16_click(Oefening& o);
void B_vakantie_02_16_click(Oefening& o);
void L_cirkels_02_16_click(Oefening& o);
void L_fietspad_1_02_16_click(Oefening& o);
void L_museum_02_16_click(Oefening& o);
void M_fietspad_2_02_16_click(Oefening& o);
void M_tandwielen_02_16_click(Oefening& o);
void Z_brandstofverbruik_02_16_click(Oefening& o);
void Z_tuinman_02_16_click(Oefening& o);
void Z_uitgaven_02_16_click(Oefening& o);
