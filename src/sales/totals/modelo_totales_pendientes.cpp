// The totals dialog's routines that its other commands build (numbering, instalments and the quick
// entry). They do nothing until those land.

#include "sales/totals/modelo_totales.h"

namespace Ventas {

void ModeloTotales::AsignarNumeroComprobante()
{
}
QString ModeloTotales::FNTC()
{
    return QStringLiteral("CB");
}
QString ModeloTotales::ObtieneEQCpteCont(const QString &)
{
    return {};
}
QString ModeloTotales::ObtieneTipoRegCont()
{
    return {};
}
QString ModeloTotales::NumerarEnBaseA(const QString &TC)
{
    return TC;
}
void ModeloTotales::VerCuotas(QString &, std::int16_t &, Moneda &, Moneda &, Moneda &, QString &, QString &,
                              QString &)
{
}
void ModeloTotales::TxtAux1_KeyPress(int &)
{
}
void ModeloTotales::TxtAux2_KeyPress(int &)
{
}

} // namespace Ventas
