// The totals engine's line routines: the money cells of one task, article or other-concept line,
// by invoice letter and the VAT exemptions.

#include "document/totales/clstotales.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales_interno.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

#include <limits>

using ClsTotalesInterno::esLetra;

namespace {

// The row of a grid for a line number; one out of the grids' range stays out of range, so that the
// grid refuses it.
int filaDe(long Linea)
{
    if (Linea < 0 || Linea > std::numeric_limits<int>::max())
        return -1;
    return int(Linea);
}

QString fmt(const Valor &valor, int decimales)
{
    return ModGlobal::FmtMoneda(valor, decimales);
}

} // namespace

void clsTotales::TotalizaLineaTareas(GrillaFlex &MSFlexGrid1, long Linea, const QString &Letra,
                                     const QString &IDTAREA, bool TotalFinal, bool EsExentoDeIvaServicios)
{
    GrillaFlex &g = MSFlexGrid1;
    const int fila = filaDe(Linea);
    ModGlobal::Trampa t(QStringLiteral("TotalizaLineaTareas"));

    double tasa = 0;
    t.paso([&] {
        tasa = g.Numero(fila, ColTarea::TasaIVA);
        if (tasa == 0)
            tasa = gAlicIVA;
    });
    if (!TotalFinal) {
        Moneda precio;
        bool exento = false;
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        t.paso([&] { precio = g.Importe(fila, ColTarea::ImporteSinIVA); });
        t.paso([&] {
            QString sql = QStringLiteral("SELECT * FROM V_TA_TAREAS  with(nolock)  WHERE IDTAREA = ?");
            db.AbrirRecordsetConParametros(sql, rs,
                                           {Valor(ToziJix2::CodigoFormateado(IDTAREA.trimmed(), 4))});
        });
        t.paso([&] { g.setTextMatrix(fila, ColTarea::ImporteSinIVA, precio.texto()); });
        t.paso([&] {
            exento = rs.Fields(QStringLiteral("Exento")).Value().CBool();
            g.setTextMatrix(fila, ColTarea::Exento, exento ? QStringLiteral("1") : QStringLiteral("0"));
        });
        t.paso([&] {
            const bool conIva = esLetra(Letra, "B") && !exento && !EsExentoDeIvaServicios;
            g.setTextMatrix(fila, ColTarea::Importe, fmt(conIva ? ImporteConIva(precio, tasa) : precio, -1));
        });
        db.CierraRecordset(rs);
    }

    std::int32_t minutos = 0;
    t.paso([&] {
        minutos = Valor(ModGlobal::HorasAMinutos(g.TextMatrix(fila, ColTarea::Cantidad).trimmed())).CLng();
    });
    t.paso([&] {
        const double total = (g.Importe(fila, ColTarea::Importe) * std::int64_t(minutos)).aDouble() / 60;
        g.setTextMatrix(fila, ColTarea::Total, fmt(total, -1));
    });
}

void clsTotales::TotalizaLineaArticulos(GrillaFlex &MSFlexGrid2, long Linea, QString &Letra,
                                        const QString & /*IdArticulo*/, bool TotalFinal, bool /*Compras*/,
                                        bool EsExentoDeIvaArticulos, bool Redondear, const QString &TC,
                                        bool RobaIvaProforma)
{
    GrillaFlex &g = MSFlexGrid2;
    const int fila = filaDe(Linea);
    const int dec = Redondear ? -1 : -3;
    ModGlobal::Trampa t(QStringLiteral("TotalizarLineaArticulos"));

    const auto escribir = [&](int columna, const QString &texto) { g.setTextMatrix(fila, columna, texto); };
    const auto numero = [&](int columna) { return g.Numero(fila, columna); };
    const auto importe = [&](int columna) { return g.Importe(fila, columna); };
    const auto letraBoC = [&] { return esLetra(Letra, "B") || esLetra(Letra, "C"); };
    // Three decimals for a price per equivalent unit (when not rounding to the program's decimals).
    const auto decimalesPrecio = [&] {
        return numero(ColArticulo::CantidadEquiv) > 1 && dec != -1 ? 3 : dec;
    };

    double tasa = 0;
    t.paso([&] {
        tasa = numero(ColArticulo::TasaIVA);
        if (tasa == 0) {
            const bool proforma = TC.trimmed().compare(u"FP", Qt::CaseInsensitive) == 0 ||
                                  TC.trimmed().compare(u"NCFP", Qt::CaseInsensitive) == 0;
            tasa = !RobaIvaProforma && proforma ? 0 : gAlicIVA;
        }
    });
    t.paso([&] {
        if (esLetra(Letra, "C") || m_PreciosFinales)
            Letra = QStringLiteral("B");
    });

    Moneda precio;
    Moneda descuento; // per unit
    double cantidad = 0;
    bool exento = false;
    if (!TotalFinal) {
        t.paso([&] { precio = importe(ColArticulo::PrecioSinIVA); });
        t.paso([&] { descuento = ImportePorcentajeDto(precio, numero(ColArticulo::PorcDto)); });
        t.paso([&] { escribir(ColArticulo::ImporteDescuento, descuento.texto()); });
        t.paso([&] {
            cantidad = numero(ColArticulo::Cantidad);
            exento = numero(ColArticulo::Exento) != 0;
        });
        t.paso([&] {
            QString texto;
            if (letraBoC() && !m_PreciosFinalesNeto) {
                if (exento)
                    texto = precio.texto();
                else if (EsExentoDeIvaArticulos)
                    texto = fmt(precio, dec);
                else if (g.TextMatrix(fila, ColArticulo::ListaConIVA).trimmed() == u"-1")
                    texto = importe(ColArticulo::PrecioConIVA) > Moneda()
                                ? g.TextMatrix(fila, ColArticulo::PrecioConIVA)
                                : fmt(ImporteConIva(precio, tasa), dec);
                else
                    texto = ImporteConIva(precio, tasa).texto();
            } else {
                texto = precio.texto();
            }
            escribir(ColArticulo::PrecioUnitario, texto);
        });
        t.paso([&] {
            if (!ModGlobal::gMaderera)
                escribir(ColArticulo::PrecioUnitario,
                         fmt(g.TextMatrix(fila, ColArticulo::PrecioUnitario), decimalesPrecio()));
        });
        t.paso([&] {
            if (!ModGlobal::gMaderera && (!letraBoC() || m_PreciosFinalesNeto))
                escribir(ColArticulo::PrecioSinIVA,
                         fmt(g.TextMatrix(fila, ColArticulo::PrecioSinIVA), decimalesPrecio()));
        });
    }

    if (letraBoC() && !EsExentoDeIvaArticulos && !m_PreciosFinalesNeto) {
        // Prices with VAT: the discount carries the line's VAT too.
        double tasaDescuento = 0;
        t.paso([&] { tasaDescuento = exento ? 0 : tasa; });
        t.paso([&] {
            escribir(
                ColArticulo::ImporteDescuento,
                ImporteConIva(Moneda::desdeDouble(descuento.aDouble() * cantidad), tasaDescuento).texto());
        });
        t.paso([&] {
            if (descuento == Moneda()) {
                escribir(ColArticulo::Total,
                         GrillaFlex::TextoNumero(importe(ColArticulo::PrecioUnitario).aDouble() * cantidad));
            } else {
                const Moneda bruto =
                    Moneda::desdeDouble(importe(ColArticulo::PrecioUnitario).aDouble() * cantidad);
                const Moneda menos =
                    ImporteConIva(Moneda::desdeDouble(descuento.aDouble() * cantidad), tasaDescuento);
                escribir(ColArticulo::Total, (bruto - menos).texto());
            }
        });
    } else {
        // Prices without VAT.
        t.paso([&] {
            escribir(ColArticulo::ImporteDescuento, GrillaFlex::TextoNumero(descuento.aDouble() * cantidad));
        });
        t.paso([&] {
            escribir(ColArticulo::Total,
                     GrillaFlex::TextoNumero(importe(ColArticulo::PrecioUnitario).aDouble() * cantidad -
                                             descuento.aDouble() * cantidad));
        });
        t.paso([&] {
            // The line's own rate, without the default.
            if (g.TextMatrix(fila, ColArticulo::ListaConIVA).trimmed() != u"-1" || descuento > Moneda())
                escribir(ColArticulo::PrecioConIVA,
                         ImporteConIva(precio - descuento, numero(ColArticulo::TasaIVA)).texto());
        });
        t.paso([&] { escribir(ColArticulo::PrecioConIVA, importe(ColArticulo::PrecioConIVA).texto()); });
    }

    t.paso([&] {
        const Moneda total = importe(ColArticulo::Total) +
                             Moneda::desdeDouble(importe(ColArticulo::Impuestos).aDouble() * cantidad) +
                             Moneda::desdeDouble(importe(ColArticulo::ITC).aDouble() * cantidad);
        escribir(ColArticulo::TotalFinal, fmt(total, dec));
    });
    t.paso([&] {
        escribir(ColArticulo::TotalFinal,
                 (importe(ColArticulo::TotalFinal) + importe(ColArticulo::RedondeoLinea)).texto());
    });
    t.paso([&] {
        if (m_PreciosFinales) {
            const Moneda final = importe(ColArticulo::PrecioUnitario) + importe(ColArticulo::Impuestos) +
                                 importe(ColArticulo::ITC);
            escribir(ColArticulo::PrecioUnitario,
                     fmt(final, numero(ColArticulo::CantidadEquiv) > 1 ? 3 : dec));
        }
    });
    t.paso([&] {
        escribir(ColArticulo::TotalImpInternos,
                 (importe(ColArticulo::Cantidad) * importe(ColArticulo::Impuestos)).texto());
    });
    t.paso([&] {
        escribir(ColArticulo::TotalSinImpInternos,
                 (importe(ColArticulo::TotalFinal) - importe(ColArticulo::TotalImpInternos)).texto());
    });
}

void clsTotales::TotalizaLineaOtrosConceptos(GrillaFlex &MSFlexGrid3, long Linea, const QString & /*Letra*/,
                                             bool /*Compras*/, bool TotalFinal, bool ExentoIva)
{
    GrillaFlex &g = MSFlexGrid3;
    const int fila = filaDe(Linea);
    ModGlobal::Trampa t(QStringLiteral("TotalizaLineaOtrosConceptos"));

    const double tasa = gAlicIVA;
    if (TotalFinal)
        return;
    Moneda importe;
    t.paso([&] { importe = g.Importe(fila, ColOtroConcepto::ImporteSinIVA); });
    t.paso([&] { g.setTextMatrix(fila, ColOtroConcepto::ImporteSinIVA, fmt(importe, -1)); });
    t.paso([&] {
        const bool sinIva = ExentoIva || g.TextMatrix(fila, ColOtroConcepto::TasaIVA).trimmed() == u"-1";
        g.setTextMatrix(fila, ColOtroConcepto::Importe,
                        fmt(sinIva ? importe : ImporteConIva(importe, tasa), -1));
    });
}
