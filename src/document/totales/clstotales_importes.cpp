// The totals engine's one-figure helpers: VAT amounts, the surcharge VAT, the perceptions per line,
// the removal of the card-surcharge lines, amounts with or without VAT by letter, and discounts.

#include "document/totales/clstotales.h"

#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales_interno.h"
#include "platform/errorvb.h"
#include "platform/trampa.h"
#include "startup/configuracion.h"

using ClsTotalesInterno::esLetra;

namespace {

// a / b as the language divides doubles: by zero, error 11 (error 6 for 0 / 0).
double dividir(double a, double b)
{
    if (b == 0) {
        if (a == 0)
            throw ErrorVB(ErroresVB::Overflow, QStringLiteral("Desbordamiento"));
        throw ErrorVB(ErroresVB::DivisionByZero, QStringLiteral("División por cero"));
    }
    return a / b;
}

} // namespace

double clsTotales::ImporteIVA(Moneda Importe, double TasaIVA)
{
    const double tasa = TasaIVA == 0 ? gAlicIVA : TasaIVA;
    return Importe.aDouble() * tasa / 100;
}

Moneda clsTotales::ImporteProporcionalPercep(const LineasTotales &Lineas)
{
    const Moneda total =
        mPercepcionIVA + mPercepcionOTRAS + mPercepcionIBrutos + mPercepcionGanancias + mRetencionGanancias;
    if (total == Moneda())
        return Moneda();
    std::int64_t lineas = 0;
    const auto contar = [&lineas](const auto &lista, auto importe) {
        if (lista)
            for (const auto &l : *lista)
                if (importe(l) > Moneda())
                    ++lineas;
    };
    contar(Lineas.tareas, [](const LineaTareaTotales &l) { return l.total; });
    contar(Lineas.articulos, [](const LineaArticuloTotales &l) { return l.total; });
    contar(Lineas.otros, [](const LineaOtroConcepto &l) { return l.importe; });
    if (lineas == 0)
        return Moneda();
    return Moneda::desdeDouble(total / Moneda(lineas));
}

Moneda clsTotales::ImporteIVAREC(Moneda Importe, Moneda AlicuotaIREC)
{
    const QString condicion = dialogoTotales().pCondicionIVA.trimmed();
    if (condicion != u"6" && condicion != u"2")
        return Moneda();
    if (AlicuotaIREC > Moneda())
        return Moneda::desdeDouble((Importe * AlicuotaIREC).aDouble() / 100);
    return Moneda::desdeDouble(Importe.aDouble() * gAlicIvaRec / 100);
}

void clsTotales::EliminaRecargoTjt(GrillaFlex *MSFlexGrid3)
{
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("EliminaRecargoTjt"));
    QString cuenta;
    t.paso([&] { cuenta = ModGlobal::Cfg(QStringLiteral("CtaRecargo")).trimmed(); });
    if (cuenta.isEmpty())
        cuenta = QStringLiteral("43101");
    int filas = 0;
    t.paso([&] { filas = ClsTotalesInterno::exigir(MSFlexGrid3).Rows(); });
    for (int fila = 1; fila < filas; ++fila) {
        bool delRecargo = false;
        t.paso([&] {
            delRecargo = MSFlexGrid3->TextMatrix(fila, ColOtroConcepto::Cuenta)
                             .trimmed()
                             .compare(cuenta, Qt::CaseInsensitive) == 0;
        });
        if (!delRecargo)
            continue;
        int columnas = 0;
        t.paso([&] { columnas = MSFlexGrid3->Cols(); });
        for (int columna = 0; columna < columnas; ++columna)
            t.paso([&] { MSFlexGrid3->setTextMatrix(fila, columna, QString()); });
    }
}

Moneda clsTotales::ImportePercep5329()
{
    return Moneda();
}

Moneda clsTotales::ImporteSinIvaSegunLetra(Moneda Importe, QString &Letra, bool Exento, bool ClienteExento,
                                           double Alic)
{
    VerAlicIVA();
    const double tasa = Alic == 0 ? gAlicIVA : Alic;
    if (!esLetra(Letra, "C") && !esLetra(Letra, "B") && m_PreciosFinales)
        Letra = QStringLiteral("B");
    if ((esLetra(Letra, "B") || esLetra(Letra, "C")) && !Exento && !m_PreciosFinalesNeto &&
        (!ClienteExento || m_PreciosFinales))
        return ImporteSinAlicIva(Importe, tasa);
    return Importe;
}

Moneda clsTotales::ImporteConIvaSegunLetra(Moneda Importe, const QString &Letra, bool /*Exento*/,
                                           bool ClienteExentoIVA, double Alic)
{
    const double tasa = Alic == 0 ? gAlicIVA : Alic;
    if (esLetra(Letra, "B") && !ClienteExentoIVA)
        return ImporteConIva(Importe, tasa);
    return Importe;
}

Moneda clsTotales::ImporteConIva(Moneda Importe, double Alic)
{
    return Importe + Moneda::desdeDouble(Importe.aDouble() * Alic / 100);
}

Moneda clsTotales::ImporteSinAlicIva(Moneda Importe, double Alic)
{
    return Moneda::desdeDouble(dividir(Importe.aDouble(), Alic / 100 + 1));
}

Moneda clsTotales::ImportePorcentajeDto(Moneda Importe, double PorcDto)
{
    if (PorcDto == 0 || Importe == Moneda())
        return Moneda();
    return Moneda::desdeDouble(Importe.aDouble() * PorcDto / 100);
}

Moneda clsTotales::ImporteMenosPorcDto(Moneda Importe, double PorcDto)
{
    return ::ImporteMenosPorcDto(Importe, PorcDto);
}

Moneda ImporteMenosPorcDto(Moneda Importe, double PorcDto)
{
    if (PorcDto == 0 || Importe == Moneda())
        return Importe;
    return Importe - Moneda::desdeDouble(Importe.aDouble() * PorcDto / 100);
}
