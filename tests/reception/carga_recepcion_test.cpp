/*
 * Prints the column names and numeric type codes of the listed tables as the test database reports
 * them; its result is the output, since it compares nothing.
 */
#include "reception/recepcion_prueba.h"
#include <gtest/gtest.h>
#include <iostream>
namespace {
class Scratch : public prueba::ConRecepcion {};
TEST_F(Scratch, Columnas)
{
    for (const char *t : {"V_MV_CPTE", "VT_CLIENTES", "MA_CUENTASSUC", "MA_CUENTASADIC", "MA_CUENTAS", "TA_CLASIFICACIONES", "V_MV_CPTE_OBSERV", "V_MV_CpteDoc", "V_MV_CPTEACCIONES", "MV_ALERTA"}) {
        // The false condition brings no rows, yet the recordset still describes its columns.
        auto rs = db->gCnn().Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QString::fromLatin1(t)));
        QStringList n;
        for (int i = 0; i < rs->FieldCount(); ++i) n << rs->Fields(i).Name() + QStringLiteral(":") + QString::number(rs->Fields(i).Type());
        std::cout << t << ": " << n.join(u' ').toStdString() << "\n";
    }
}
}
