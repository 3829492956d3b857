/*
 * Brings a gas state record to its empty state: construction and every later reset run through the
 * same routine, which sets its fields to zero.
 */
#include "gaszustand.h"

Gaszustand::Gaszustand()
{
    zuruecksetzen();
}

void Gaszustand::zuruecksetzen()
{
    brennstoff = 0;
    co2 = 0.0;
    h2o = 0.0;
    mab = 0.0;
    gaskonstante = 0.0;
    t_ein = 0.0;
    ro_ab = 0.0;
    w_ab = 0.0;
    dyn_vis = 0.0;
    reynolds = 0.0;
    lambda_gas = 0.0;
    w_kap = 0.0;
    prandl = 0.0;
    nusselt = 0.0;
    alpha_i = 0.0;
    w_koeff = 0.0;
    abkuehl = 0.0;
    t_mitt = 0.0;
    t_aus = 0.0;
    psi_rauh = 0.0;
    psi_glatt = 0.0;
}
