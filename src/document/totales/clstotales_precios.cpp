// The totals engine's article price by list: the price of one article for one document line, from
// a price list or the article master, with the list's offers, the supplier discount chain, the
// document's surcharge, the currency conversion and the split of a price that includes VAT.

#include "document/totales/clstotales_precios.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "document/totales/modglobal_cotizacion.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/carga_configuracion.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <cmath>
#include <optional>

namespace ProgramasSuite {

namespace {
// Set by the program at start from its configuration; none at the start (each test's start too).
KD_GLOBAL(std::optional<QStringList>, g_programasMantenimientoArticulos);
// Shared by the registration and the report of a missing value, so that both name the same hook.
constexpr const char *GanchoMantenimiento = "ProgramasSuite::programasMantenimientoArticulos";
KD_GANCHO(GanchoMantenimiento, [] { return g_programasMantenimientoArticulos.has_value(); });
} // namespace

void fijarProgramasMantenimientoArticulos(const QStringList &nombres)
{
    // An empty list also counts as set: it means that no program maintains articles, and nothing
    // is reported.
    g_programasMantenimientoArticulos = nombres;
}

QStringList programasMantenimientoArticulos()
{
    // A list never set is reported and read as empty, so esProgramaMantenimientoArticulos then
    // answers false.
    if (!g_programasMantenimientoArticulos) {
        EstadoGlobal::faltaGancho(GanchoMantenimiento);
        return {};
    }
    return *g_programasMantenimientoArticulos;
}

bool esProgramaMantenimientoArticulos()
{
    const QString propio = ToziJix2::NombreEjecutable();
    // Blank entries are passed over, and case and outer spaces of an entry do not matter.
    for (const QString &p : programasMantenimientoArticulos())
        if (!p.trimmed().isEmpty() && p.trimmed().compare(propio, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace ProgramasSuite

namespace Totales {

// Only tells the operator; setting the price to zero is left to the caller.
void AvisaFaltaCotizacion(const QString &CodMoneda, const QString &Fecha)
{
    const QString nombre = gDB_Dll()
                               .DatosTabla(QStringLiteral("TA_MONEDAS"), CodMoneda,
                                           QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"))
                               .textoNoNulo();
    Dialogos::MsgBox(QStringLiteral("No se ha informado la cotización de ") + nombre +
                         QStringLiteral(", para el dia ") + Fecha +
                         QStringLiteral(" por favor carguelo y vuelvalo a intentar!!!"),
                     vbCritical + vbOKOnly, QStringLiteral("Aviso al operador!!!"));
}

} // namespace Totales

namespace {

const QString TituloErrorCarga = QStringLiteral("Error de Carga!!!");
const QString TituloAvisoPrecios = QStringLiteral("Aviso al operador");
const QString MensajeNoExiste = QStringLiteral("El Artículo informado no existe!!!");
// Has no closing mark because ImporteLista shows it alone or with a continuation added.
const QString MensajeNoEstaEnLista =
    QStringLiteral("El Artículo informado no existe en la lista de precios especificada");

// A field of the row; the empty value when there is no row (every field of a missing row reads as
// empty).
Valor campo(ADODB::Recordset *rs, const char *nombre)
{
    // A recordset that is closed or was never opened counts as a missing row, so the steps of
    // ImporteLista can read fields without testing first.
    if (!rs || rs->State() != ADODB::adStateOpen || rs->Eof())
        return Valor();
    return rs->Fields(QString::fromLatin1(nombre)).Value();
}

// Null and empty are the same here, but a blank text is not; fechaDe tests for that itself.
bool vacio(const Valor &v)
{
    return v.esNull() || v.esEmpty();
}

Moneda importeDe(const Valor &v)
{
    return vacio(v) ? Moneda() : v.CCur();
}

double numeroOCero(const Valor &v)
{
    return vacio(v) ? 0 : v.CDbl();
}

QString textoDe(const Valor &v)
{
    return ToziJix2::ValorNoNulo(v).texto();
}

// A date field: none when null or empty; the date it holds; or nullopt in `fecha` and `valida`
// false for a text that is no date.
struct FechaCampo {
    // False together with no `fecha` means a value that cannot be read as a date. Callers must
    // tell this from an empty field: an empty end leaves an offer open, an unreadable one rules it
    // out.
    bool vacia = true;
    std::optional<QDateTime> fecha;
};

FechaCampo fechaDe(const Valor &v)
{
    FechaCampo r;
    if (vacio(v) || (v.esTexto() && v.texto().trimmed().isEmpty()))
        return r;
    r.vacia = false;
    // A value that is neither a date nor a text leaves `fecha` unset and so counts as unreadable.
    if (v.esFecha())
        r.fecha = v.CDate();
    else if (v.esTexto())
        r.fecha = Regional::leerFecha(v.texto());
    return r;
}

// A currency code as a number ("1" the local one; above 1 a foreign one).
double numeroMoneda(const QString &codigo)
{
    // A blank code gives 0, which is not above 1, so it is not treated as foreign.
    return Valor::Val(codigo.trimmed());
}

// The article's row of V_MA_ARTICULOS by its stored code (the article lookup of the business
// lookups; its other code forms do not reach the engine, which is always given a stored code).
void abrirArticulo(const QString &codigo, ADODB::Recordset &rs)
{
    QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
}

// A whole number, halves to the even one.
std::int64_t enteroRedondeado(double v)
{
    // 2.5 gives 2 and 3.5 gives 4.
    return std::int64_t(std::nearbyint(v)); // the default rounding mode rounds halves to even
}

} // namespace

// Picks a source row, lets offers change the class, reads that class's price column and then
// adjusts the price step by step. The result is the price without VAT when a split was made.
// Several references are also results: ClasePR returns the class really used, and FechaCPte,
// CodArtPro, TieneIVA, PrecioConIVA and Precio_Lista may be filled. The order of the steps is part
// of the calculation, as each works on the price left by the one before.
Moneda clsTotales::ImporteLista(const QString &idLista, std::int16_t &ClasePR, const QString &CodArticulo,
                                bool &TieneIVA, Moneda &PrecioConIVA, const QString &TipoLista,
                                double TasaIVA, QString &FechaCPte, double PorcRecargo,
                                const QString &MonedaCpte, QString &CodArtPro, Moneda &Precio_Lista,
                                bool esproveedores, GrillaFlex *MsFlexGrid, bool SinMensajeError,
                                double CantidadOferta, ADODB::Recordset *RsArt23, double DtoGlobal)
{
    Moneda precio;
    ModGlobal::Trampa t(QStringLiteral("ImporteLista"));
    GrillaFlex *g = MsFlexGrid;
    // Writes in the grid's current row; the grid is optional, so each use is preceded by a test of
    // g.
    const auto celda = [&](int columna, const QString &texto) { g->setTextMatrix(g->Row(), columna, texto); };

    // 1. Start.
    if (FechaCPte.isEmpty())
        t.paso([&] { FechaCPte = Regional::textoFecha(ModGlobal::FechaServidor()); });
    if (t.abandonada() || CodArticulo.trimmed().isEmpty())
        return Moneda();
    // Clears the offer mark left in the row by an earlier calculation.
    if (g)
        t.paso([&] { celda(ColArticulo::ControladoPor, QString()); });
    CodArtPro.clear();
    bool exento = false;
    const double tasa = TasaIVA;

    // 2. Class check.
    if (ClasePR < 0 || ClasePR > 8) {
        Dialogos::MsgBox(
            QStringLiteral(
                "La Clase de Precio informada no es válida!!! (Debe ser de 1 a 8) y 0 para el costo"),
            vbCritical + vbOKOnly, TituloErrorCarga);
        return Moneda();
    }

    // 3. Source.
    const bool sinLista = idLista.isEmpty();
    const QString codigo = ToziJix2::CodigoFormateado(CodArticulo.trimmed(), ToziJix2::AnchoCodigoArticulo);
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rsLista;
    std::shared_ptr<ADODB::Recordset> rsArticulo;
    // Points to the row in use without owning it: rsLista, the recordset in rsArticulo or the
    // caller's RsArt23. The end of the method closes only the first two; RsArt23 stays open for
    // its owner.
    ADODB::Recordset *fila = nullptr;
    bool ofertaFecha = false;
    bool oferta = false;
    std::int64_t bulto = 1;

    if (sinLista) {
        // 4. The article master, with the offer class when the article has a price in it.
        t.paso([&] {
            // The caller's row is taken as it stands, without comparing its code, so it must
            // already be on the article.
            if (RsArt23) {
                fila = RsArt23;
                return;
            }
            rsArticulo = std::make_shared<ADODB::Recordset>();
            abrirArticulo(codigo, *rsArticulo);
            fila = rsArticulo.get();
        });
        t.paso([&] {
            const int claseOferta = ClasePrecioOferta();
            // The offer class replaces whichever class was asked for, provided its price is above
            // zero: with offer class 5 and PRECIO5 at 150, ClasePR becomes 5. Article maintenance
            // programs keep the class they asked for.
            if (claseOferta != 0 && !ProgramasSuite::esProgramaMantenimientoArticulos() &&
                importeDe(campo(fila, QStringLiteral("PRECIO%1").arg(claseOferta).toLatin1().constData())) >
                    Moneda()) {
                ClasePR = std::int16_t(claseOferta);
                if (g)
                    celda(ColArticulo::ControladoPor, QStringLiteral("Precio Oferta"));
            }
        });
    } else {
        // 5. The list's row and its date offer.
        t.paso([&] {
            QString sql = QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS  with(nolock)  WHERE "
                                         "IDARTICULO = ? AND IDLISTA = ? AND TIPOLISTA = ?");
            db.AbrirRecordsetConParametros(sql, rsLista,
                                           {Valor(codigo),
                                            Valor(ToziJix2::CodigoFormateado(idLista, ToziJix2::AnchoCodigo)),
                                            Valor(TipoLista)});
            fila = &rsLista;
        });
        t.paso([&] { CodArtPro = textoDe(campo(fila, "IDARTICULOPROVEEDOR")); });
        t.paso([&] {
            // With no offer class a date offer is passed over: the line keeps the class asked for.
            const FechaCampo desde = fechaDe(campo(fila, "fhofertadesde"));
            const FechaCampo hasta = fechaDe(campo(fila, "fhofertahasta"));
            const auto documento = Regional::leerFecha(FechaCPte);
            // Both ends count as inside. The start is required, an empty end leaves the offer
            // open, and an unreadable date on either side or in the document rules it out.
            if (ClasePrecioOferta() != 0 && desde.fecha && documento && *documento >= *desde.fecha &&
                (hasta.vacia || (hasta.fecha && *documento <= *hasta.fecha))) {
                ofertaFecha = true;
                ClasePR = std::int16_t(ClasePrecioOferta());
            }
        });
        // 6. The tier quantities shown.
        if (g && !ofertaFecha)
            t.paso([&] {
                celda(ColArticulo::CantidadOferta2, textoDe(campo(fila, "cantidadof2")));
                celda(ColArticulo::CantidadOferta3, textoDe(campo(fila, "cantidadof3")));
            });
        // 7. Quantity offers.
        if (CantidadOferta > 0)
            t.paso([&] {
                const Moneda tier2 = ToziJix2::TextoAImporte(textoDe(campo(fila, "cantidadof2")));
                const Moneda tier3 = ToziJix2::TextoAImporte(textoDe(campo(fila, "cantidadof3")));
                const double q2 = tier2.aDouble();
                const double q3 = tier3.aDouble();
                // Here a tier price is per unit and applies from its quantity upwards. The third
                // tier is tested last and wins: with tiers of 10 and 24, a quantity of 12 gives
                // class 9 and 30 gives class 10. The pack stays at 1, so step 16 divides nothing.
                if (OfertaCantidadPrecioUnitario()) {
                    if (q2 > 0 && CantidadOferta >= q2) {
                        ClasePR = 9;
                        bulto = 1;
                        oferta = true;
                    }
                    if (q3 > 0 && CantidadOferta >= q3) {
                        ClasePR = 10;
                        bulto = 1;
                        oferta = true;
                    }
                } else if (OfertaPorDescuento()) {
                    // In this mode precio9 and precio10 hold discount percentages, not prices.
                    // They go to the grid's discount column and the class does not change, so
                    // without a grid there is nothing to do.
                    if (!g)
                        return;
                    if (q2 > 0 && DtoGlobal == 0 && !ofertaFecha && CantidadOferta >= q2)
                        celda(ColArticulo::PorcDto, importeDe(campo(fila, "precio9")).texto());
                    if (q3 > 0 && DtoGlobal == 0 && !ofertaFecha && CantidadOferta >= q3)
                        celda(ColArticulo::PorcDto, importeDe(campo(fila, "precio10")).texto());
                    // Takes the discount away again when the quantity falls below the second tier.
                    // With no second tier q2 is 0 and the cell is left alone.
                    if (g->Importe(g->Row(), ColArticulo::PorcDto) > Moneda() && CantidadOferta < q2)
                        celda(ColArticulo::PorcDto, QString());
                } else {
                    const std::int64_t cantidad = enteroRedondeado(CantidadOferta);
                    const std::int64_t w2 = enteroRedondeado(q2);
                    const std::int64_t w3 = enteroRedondeado(q3);
                    // Here a tier applies only to whole packs: with a pack of 12, 24 units take
                    // class 9 and 30 do not. The test of w2 prevents a division by zero, since a
                    // tier of 0.4 rounds to 0.
                    if (q2 > 0 && w2 != 0 && cantidad % w2 == 0) {
                        ClasePR = 9;
                        bulto = w2;
                        oferta = true;
                    }
                    if (q3 > 0 && w3 != 0 && cantidad % w3 == 0) {
                        ClasePR = 10;
                        bulto = w3;
                        oferta = true;
                    }
                }
            });
    }
    if (t.abandonada())
        return precio;

    // 8. The price column of the final class.
    const QByteArray columna = ClasePR == 0 ? QByteArray("COSTO") : "PRECIO" + QByteArray::number(ClasePR);
    const bool existe = fila && fila->State() == ADODB::adStateOpen && !fila->Eof();

    // Converts the price from currency `moneda` at the document's date; a missing rate, or one not
    // above 0, is told to the operator and leaves no price.
    const auto convertir = [&](const QString &moneda) {
        // Working copies, so the rate search cannot change the caller's FechaCPte.
        QString cod = moneda;
        QString fecha = FechaCPte;
        bool sinFila = false;
        const Moneda cotizacion = ModGlobal::ObtieneCotizacion(cod, fecha, &sinFila);
        // Only a foreign currency needs a rate. For the local one a rate of zero leaves the price
        // as it is; a price of 10 at a rate of 900 becomes 9000.
        if (numeroMoneda(cod) > 1 && (sinFila || cotizacion <= Moneda())) {
            precio = Moneda();
            Totales::AvisaFaltaCotizacion(cod, fecha);
        } else if (cotizacion > Moneda()) {
            precio = precio * cotizacion;
        }
    };

    bool alFinal = false; // the missing-article handling goes on at the supplier chain
    if (!existe) {
        // 9. Missing row.
        if (idLista.trimmed().isEmpty()) {
            Dialogos::MsgBox(MensajeNoExiste, vbCritical + vbOKOnly, TituloErrorCarga);
            return Moneda();
        }
        alFinal = true;
        // Purchases restricted to the list never take the base price; the result is zero, with or
        // without a message.
        if (esproveedores && CompraSoloLoDeLista()) {
            precio = Moneda();
            if (!SinMensajeError)
                Dialogos::MsgBox(MensajeNoEstaEnLista, vbQuestion + vbOKOnly, TituloAvisoPrecios);
        } else {
            ADODB::Recordset rsBase;
            bool hallado = false;
            t.paso([&] {
                QString sql =
                    QStringLiteral("SELECT * FROM V_MA_ARTICULOS  with(nolock)  WHERE IDARTICULO = ?");
                db.AbrirRecordsetConParametros(sql, rsBase, {Valor(codigo)});
                hallado = !rsBase.Eof();
            });
            if (t.abandonada())
                return precio;
            if (!hallado) {
                Dialogos::MsgBox(MensajeNoExiste, vbCritical + vbOKOnly, TituloErrorCarga);
                precio = Moneda();
            } else if (SinMensajeError) {
                precio = Moneda();
            } else {
                // The progress sign is closed before the message waits for the operator.
                AvisosProgreso::actual().CartelCerrar();
                Dialogos::MsgBox(MensajeNoEstaEnLista +
                                     QStringLiteral(", se tomaran los precios de la lista base"),
                                 vbQuestion + vbOKOnly, TituloAvisoPrecios);
                t.paso([&] {
                    // The same class column is read from the master and rounded. This price skips
                    // steps 10 to 13: no internal tax is taken off and no VAT is split.
                    precio = Moneda::desdeTexto(
                        ModGlobal::FmtMoneda(importeDe(campo(&rsBase, columna.constData())), -1, false));
                });
                t.paso([&] {
                    const QString moneda = textoDe(campo(&rsBase, "Moneda"));
                    // A document in a foreign currency keeps the price unconverted, as in step 11.
                    if (ModGlobal::gUsaMultilesMonedas && numeroMoneda(moneda) > 1 &&
                        !(numeroMoneda(MonedaCpte) > 1))
                        convertir(moneda);
                });
            }
            t.paso([&] { db.CierraRecordset(rsBase); });
        }
    }

    if (!alFinal) {
        // 10. Base price.
        QString moneda;
        t.paso([&] {
            // A null mark means not exempt. It is read before the VAT split and the supplier gross
            // price, which both depend on it.
            exento = !vacio(campo(fila, "Exento")) && campo(fila, "Exento").CBool();
            precio = importeDe(campo(fila, columna.constData()));
        });
        t.paso([&] {
            // The currency column has a different name in each source; code 0 is read as the local
            // currency, 1.
            moneda = textoDe(campo(fila, sinLista ? "Moneda" : "IdMoneda"));
            if (moneda.trimmed() == u"0")
                moneda = QStringLiteral("1");
        });
        // 11. Currency.
        if (ModGlobal::gUsaMultilesMonedas)
            t.paso([&] {
                // No conversion for a document in a foreign currency, nor when price and document
                // share the currency.
                if (numeroMoneda(MonedaCpte) > 1 || moneda.trimmed() == MonedaCpte.trimmed())
                    return;
                convertir(moneda);
            });
        // 12. Internal taxes.
        if (PreciosFinales())
            t.paso([&] { precio -= importeDe(campo(fila, "Impuestos")); });
        // 13. VAT split.
        t.paso([&] {
            const auto partir = [&] {
                if (!exento) {
                    // The price with VAT must be saved before the next line strips it: 1210 at 21
                    // % leaves PrecioConIVA 1210 and precio 1000.
                    PrecioConIVA = precio;
                    precio = ImporteSinAlicIva(precio, tasa);
                    TieneIVA = true;
                } else {
                    TieneIVA = false;
                    PrecioConIVA = Moneda();
                }
            };
            if (!sinLista) {
                const Valor conIva = campo(fila, "ConIva");
                // A cost is not split, even in a list marked as including VAT. Without a split,
                // TieneIVA and PrecioConIVA keep the caller's values.
                if (!vacio(conIva) && conIva.CBool() && ClasePR != 0)
                    partir();
                return;
            }
            // Class 2 has a setting of its own; the general one is ignored in purchasing programs
            // and in returns to a supplier.
            const bool incluyeIva =
                (ClasePR == 2 && Clase2ConIVA()) ||
                (!ProgramasSuite::esProgramaCompras() && MaestroArticuloConIVA() && !gDevolucionProveedor);
            if (!incluyeIva) {
                TieneIVA = false;
                // A cost that is not exempt passes without a split. For an exempt article partir
                // only clears the VAT results.
                PrecioConIVA = Moneda();
            } else if (exento || ClasePR > 0) {
                partir();
            }
        });
    }
    if (t.abandonada())
        return precio;

    // 14. Supplier chain.
    if (esproveedores && precio != Moneda()) {
        Precio_Lista = precio;
        // With this setting the list price is final: no discount, document surcharge, pack
        // division or gross price follows.
        if (CompraImporteListaBruto())
            return precio;
        // These three come from the grid, not from the price row, and each works on what the last
        // one left: 100 less 10 % and 5 % is 90, then 85.50.
        for (int c : {ColArticulo::Dto1, ColArticulo::Dto2, ColArticulo::Dto3})
            t.paso([&] { precio -= ImportePorcentajeDto(precio, g ? g->Numero(g->Row(), c) : 0); });
        bool periodo = false;
        t.paso([&] {
            const FechaCampo desde = fechaDe(campo(fila, "FhDtoDesde"));
            const FechaCampo hasta = fechaDe(campo(fila, "FhDtoHasta"));
            // With no dates the discounts are always in force. Otherwise both dates must be
            // readable and in order, and they are compared with the server's clock, not with the
            // document's date.
            if (desde.vacia && hasta.vacia) {
                periodo = true;
            } else if (desde.fecha && hasta.fecha && *hasta.fecha >= *desde.fecha) {
                const QDateTime ahora = ModGlobal::FechaServidor();
                periodo = *desde.fecha <= ahora && *hasta.fecha >= ahora;
            }
        });
        const auto dto = [&](const char *nombre) {
            t.paso([&] { precio -= ImportePorcentajeDto(precio, numeroOCero(campo(fila, nombre))); });
        };
        // The period governs only Dto4 to Dto6; Dto7 to Dto9 depend on NoCalculaDescuentos alone,
        // and the surcharges on neither.
        if (periodo)
            for (const char *n : {"Dto4", "Dto5", "Dto6"})
                dto(n);
        if (!NoCalculaDescuentos)
            for (const char *n : {"Dto7", "Dto8", "Dto9"})
                dto(n);
        for (const char *n : {"Rec1", "Rec2", "Rec3"})
            t.paso([&] {
                // Surcharges compound as well: 100 with 5 and 10 gives 105, then 115.50.
                precio = Moneda::desdeDouble(precio.aDouble() * (1 + numeroOCero(campo(fila, n)) / 100));
            });
        if (g) {
            // The columns are filled by counting up from Dto4, so the grid's nine columns must be
            // consecutive and in the order of these names. The percentages are shown even when the
            // period or NoCalculaDescuentos kept them out of the price.
            int c = ColArticulo::Dto4;
            for (const char *n : {"Dto4", "Dto5", "Dto6", "Dto7", "Dto8", "Dto9", "Rec1", "Rec2", "Rec3"}) {
                t.paso([&] { g->setNumero(g->Row(), c, numeroOCero(campo(fila, n))); });
                ++c;
            }
        }
        if (t.abandonada())
            return precio;
    }

    // 15. Document surcharge.
    if (PorcRecargo > 0)
        t.paso([&] {
            // The helper returns the percentage part of an amount, added here instead of taken
            // off. Both prices rise alike, so they still match.
            precio += ImportePorcentajeDto(precio, PorcRecargo);
            PrecioConIVA += ImportePorcentajeDto(PrecioConIVA, PorcRecargo);
        });
    // 16. Pack price: a tier's list price is the price of the whole pack.
    if (oferta && bulto > 1)
        t.paso([&] {
            // A pack of 12 listed at 1200 gives 100 per unit. Precio_Lista, saved in step 14,
            // keeps the price of the pack.
            precio = Moneda::desdeDouble(precio.aDouble() / double(bulto));
            PrecioConIVA = Moneda::desdeDouble(PrecioConIVA.aDouble() / double(bulto));
        });
    // 17. Supplier gross price.
    if (esproveedores && PrecioConIVA == Moneda() && !exento)
        t.paso([&] { PrecioConIVA = ImporteConIva(precio, tasa); });
    if (fila == &rsLista)
        db.CierraRecordset(rsLista);
    if (rsArticulo)
        db.CierraRecordset(rsArticulo);
    return precio;
}
