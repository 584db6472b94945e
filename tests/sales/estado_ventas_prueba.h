#pragma once
// The sales form's state as its tests read and write it: the text of a header field by its data
// field, and the mark that closes each lot number in the lot column of the articles grid.
//
//   prueba::campo(f, "CUENTA") = QStringLiteral("C15");
//   g2.setTextMatrix(1, ColArticulo::NroLote, u'|' + QStringLiteral("L7") + prueba::FinDeLote + u'|');

#include "sales/comun/frmmvvadoza_estado.h"

#include <gtest/gtest.h>
#include <QChar>
#include <QString>

namespace prueba {

// The text of the header field bound to `dataField`; the test fails when the form has none.
inline QString &campo(Ventas::EstadoVentas &f, const char *dataField)
{
    const int i = f.IndiceCampo(QLatin1String(dataField));
    EXPECT_GE(i, 0) << dataField;
    return f.txtfields[std::size_t(i)].Text;
}

inline const QChar FinDeLote(0xFF);

} // namespace prueba
