#pragma once
// ModGlobal::CargaComboMonedas: what the currency box of a document form shows, from the currencies
// table. The form puts the list on its box; the chosen position plus one is the currency code it
// hands to ModGlobal::ObtieneCotizacion.
//
//   const ModGlobal::ComboMonedas c = ModGlobal::CargaComboMonedas();
//   combo->clear();
//   combo->addItems(c.Items);
//   combo->setCurrentIndex(c.ListIndex);      // -1: nothing selected
//   combo->setVisible(c.Visible);

#include <QString>
#include <QStringList>

namespace ModGlobal {

struct ComboMonedas {
    QStringList Items;  // each currency's Descripcion, trimmed and upper-cased, in CODIGO order
    int ListIndex = -1; // 0 when there is an item
    bool Visible = false;
};

// With several currencies (gUsaMultilesMonedas) the box is shown with the rows of TA_MONEDAS, the
// first selected; without them it is hidden and empty and nothing is read. Errors reach the caller.
ComboMonedas CargaComboMonedas();

} // namespace ModGlobal
