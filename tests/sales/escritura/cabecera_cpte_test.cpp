// The header row of a saved sales document and the stock-discharge decision before it, on the
// engine of this run: the statement's columns and values, the way it joins the save script, the
// delivery-run and carrier rules, and the row the statement stores.
#include "sales/escritura/cabecera_cpte.h"
#include "sales/escritura/descarga_stock.h"

#include "db/modglobal_sesion.h"
#include "document/totales/clstotales.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/documento_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "support/guion_prueba.h"
#include "support/insercion_prueba.h"
#include "support/reloj_prueba.h"
#include "util/constructores.h"
#include "util/scripts.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QHash>

namespace {

using namespace Ventas;

using prueba::Insercion;

// An "INSERT INTO V_MV_CPTE (...) VALUES (...)".
Insercion leerCabecera(const QString &sentencia)
{
    // Both checks are non-fatal: a statement with the wrong start or end is recorded as a failure
    // and is still parsed, so the column checks of the calling test report as well.
    EXPECT_TRUE(sentencia.startsWith(QStringLiteral("INSERT INTO V_MV_CPTE ("))) << sentencia.toStdString();
    EXPECT_TRUE(sentencia.endsWith(u')'));
    return prueba::leerInsercion(sentencia);
}

// Holds one sales document ready to be written, an FC with a valid date. Each test changes only
// the inputs it studies and then reads the statement left in the list. The three globals that
// SetUp overwrites are shared by the whole process, so TearDown has to put them back or later
// tests would run with this user and unit.
class Cabecera : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        destino = gUnegocioDestino;
        // The apostrophe is deliberate: it has to come out doubled in the statement ('O''Brien')
        // and single in the stored row.
        ModGlobal::gUsuarioLogeado = QStringLiteral("O'Brien");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        gUnegocioDestino.clear();
        totales = std::make_unique<clsTotales>();
        tipo(QStringLiteral("FC"));
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CUENTA") = QStringLiteral(" 1001 ");
        campo("NOMBRE") = QStringLiteral("Panadería D'Angelo");
        campo("CLASEPR") = QStringLiteral("2");
        // An empty account branch is still written, as the number 0, not as NULL.
        campo("SucursalCuenta") = QStringLiteral("");
        // A hidden currency box keeps Moneda and Cotizacion out of the baseline statement; the
        // case with every column makes it visible.
        f.CmbMoneda.Visible = false;
        // This is the empty date mask. It counts as no due date, so FechaEstFin is written as
        // NULL.
        c.lblDescVencimiento = QStringLiteral(" /  /");
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        gUnegocioDestino = destino;
        prueba::ConEsquema::TearDown();
    }

    // Makes the given type the only entry of the combo and selects it. ItemTC takes the caption
    // first and the code second, the reverse of this method's parameters.
    void tipo(const QString &codigo, const QString &caption = QStringLiteral("Comprobante"))
    {
        f.CmbTC = {ItemTC(caption, codigo)};
        f.ListIndex = 0;
    }
    // Returns a reference to the text inside txtfields, so assigning to it changes what the writer
    // reads next. Don't keep the reference across a change to the size of txtfields.
    QString &campo(const char *dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }

    // Runs the writer on a list holding one statement and its free element; the header statement.
    Insercion escribir(const QString &tc = QStringLiteral("FC"), const QString &apTc = QString())
    {
        // The list is rebuilt on each call, so statements from an earlier call never add to the
        // sizes checked below. With this start the header lands at index 2, after SELECT 1 and the
        // free element.
        lista = prueba::guion({QStringLiteral("SELECT 1"), QString()});
        // The writer gets a local copy of the type, so nothing it does to that string reaches the
        // caller.
        QString tcArg = tc;
        ActualizaDetalleComprobante(prueba::documentoDe(f, c, *totales), lista, tcArg, sucNroLetra, condIva,
                                    condVta, apSucNroLetra, apTc, cotiza, descarga, comodato);
        Insercion r = leerCabecera(TextoSentencia(lista.value(2)));
        // A document typed into a trip gets its trip links after the header (the delete, the link).
        EXPECT_EQ(lista.size(), r.tiene("IdReparto") && r["IdReparto"] == u"-2" ? 8 : 4);
        return r;
    }

    // Nothing resets these members between two calls to escribir in the same test: a value set for
    // one case stays for the next unless that case sets it again.
    EstadoVentas f;
    EstadoCabecera c;
    std::unique_ptr<clsTotales> totales;
    ADODB::Guion lista;
    // Thirteen characters with fixed positions: branch 0001, number 00000123 and letter A. The
    // writer cuts them into SUCURSAL, NUMERO and LETRA and also stores the whole as IdComprobante.
    QString sucNroLetra = QStringLiteral("000100000123A");
    QString condIva = QStringLiteral("1");
    QString condVta = QStringLiteral("2");
    QString apSucNroLetra;
    Moneda cotiza = Moneda::desdeTexto(QStringLiteral("1"));
    bool descarga = false;
    bool comodato = false;

private:
    QString usuario, unidad, destino;
};

// Pins the column count in three situations. A plain FC has 71 columns; a PR has 70, because it
// leaves out FechaEstInicio; an RM with every condition met has 89. The 18 extra ones are
// IdReparto, the two origin columns, four discount pairs, and Moneda, Cotizacion, TRANSPORTE,
// BLOQUEADA, FINALIZADA, Complementario and APROBADO. A new column in the writer means changing
// these totals.
TEST_F(Cabecera, SinColumnasCondicionalesYLaFormaDeLaLista)
{
    Insercion fc = escribir();
    EXPECT_EQ(TextoSentencia(lista[0]), QStringLiteral("SELECT 1"));
    EXPECT_TRUE(lista[1].texto.isEmpty());
    EXPECT_TRUE(lista[3].texto.isEmpty());
    EXPECT_EQ(fc.columnas.size(), 71);
    EXPECT_EQ(fc.columnas.first(), QStringLiteral("Fecha"));
    EXPECT_EQ(fc.columnas.last(), QStringLiteral("FechaHora_Grabacion"));
    EXPECT_TRUE(TextoSentencia(lista[2]).startsWith(
        QStringLiteral("INSERT INTO V_MV_CPTE (Fecha,Chofer,FechaEstFin,")));
    for (const char *col :
         {"IdReparto", "TCOrigen", "ComprobanteOrigen", "PorcDescuento1", "ImpDescuento4", "Moneda",
          "Cotizacion", "TRANSPORTE", "BLOQUEADA", "FINALIZADA", "Complementario", "APROBADO"})
        EXPECT_FALSE(fc.tiene(col)) << col;

    tipo(QStringLiteral("PR"));
    Insercion pr = escribir(QStringLiteral("PR"));
    EXPECT_EQ(pr.columnas.size(), 70);
    EXPECT_FALSE(pr.tiene("FechaEstInicio"));

    // Every condition true: every column.
    tipo(QStringLiteral("RM"));
    // The four percentages are all nonzero because each one switches on its own pair of columns; a
    // zero would drop two from the total.
    totales->mDescuento = 1;
    totales->mDescuento1 = 2;
    totales->mDescuento2 = 3;
    totales->mDescuento3 = 4;
    f.CmbMoneda.Visible = true;
    c.mMoneda = QStringLiteral("2");
    c.mTransporte = QStringLiteral("T1");
    c.ChkReparto = 1;
    c.mBloqueoMarkUp = c.mDevolucionEnComodato = true;
    f.mDevolucionProveedores = f.mNPSinAprobar = true;
    // The origin columns need a number that is not blank as well as the origin type passed to
    // escribir below.
    apSucNroLetra = QStringLiteral("000100000001A");
    EXPECT_EQ(escribir(QStringLiteral("RM"), QStringLiteral("NP")).columnas.size(), 89);

    // A list without a free last element gets one: a statement already collected stays.
    struct Caso {
        QStringList antes;
        QStringList despues; // "H" stands for the header statement
    } casos[] = {
        {{}, {QString(), QStringLiteral("H"), QString()}},
        {{QStringLiteral("SELECT 2")},
         {QStringLiteral("SELECT 2"), QString(), QStringLiteral("H"), QString()}},
    };
    for (const Caso &k : casos) {
        // The writer is called directly here, since escribir always starts from its own
        // two-element list and expects the header at index 2.
        lista = prueba::guion(k.antes);
        QString tc = QStringLiteral("RM");
        ActualizaDetalleComprobante(prueba::documentoDe(f, c, *totales), lista, tc, sucNroLetra, condIva,
                                    condVta, apSucNroLetra, QString(), cotiza, descarga, comodato);
        // Fatal on purpose: the loop below indexes despues with positions taken from lista, so
        // different sizes would read out of range.
        ASSERT_EQ(lista.size(), k.despues.size());
        for (qsizetype i = 0; i < lista.size(); ++i)
            EXPECT_EQ(TextoSentencia(lista[i]).startsWith(QStringLiteral("INSERT INTO V_MV_CPTE"))
                          ? QStringLiteral("H")
                          : TextoSentencia(lista[i]),
                      k.despues[i]);
    }
}

// The column numbers run one ahead of the member names: mDescuento1 feeds PorcDescuento2 and
// ImpDescuento2. A pair is present only when its own percentage is set, so pairs 1 and 3 stay out
// here. The amount typed as 12,5 is written with a decimal point.
TEST_F(Cabecera, CadaParDeDescuentoPorSuCuenta)
{
    totales->mDescuento1 = 5;
    totales->mImporteDescuento1 = Moneda::desdeTexto(QStringLiteral("12,5"));
    Insercion r = escribir();
    EXPECT_FALSE(r.tiene("PorcDescuento1"));
    EXPECT_FALSE(r.tiene("ImpDescuento1"));
    EXPECT_EQ(r["PorcDescuento2"], QStringLiteral("5"));
    EXPECT_EQ(r["ImpDescuento2"], QStringLiteral("12.5"));
    EXPECT_FALSE(r.tiene("PorcDescuento3"));
}

// The origin type is written in capitals and cut to two letters, so OtS becomes 'OT' and NP stays
// as it is. An origin number of thirteen blanks counts as no origin, and then both columns are
// left out even though a type was given.
TEST_F(Cabecera, DocumentoDeOrigen)
{
    struct Caso {
        const char *ap;
        const char *apTc;
        std::optional<const char *> tcOrigen;
    } casos[] = {
        {"000100000007R", "rms", "'RM'"},       {"000100000007R", "OtS", "'OT'"},
        {"000100000007R", "PRS", "'PR'"},       {"000100000007R", "NP", "'NP'"},
        {"             ", "RMS", std::nullopt},
    };
    for (const Caso &k : casos) {
        apSucNroLetra = QLatin1String(k.ap);
        Insercion r = escribir(QStringLiteral("FC"), QLatin1String(k.apTc));
        if (k.tcOrigen) {
            EXPECT_EQ(r["TCOrigen"], QLatin1String(*k.tcOrigen)) << k.apTc;
            EXPECT_EQ(r["ComprobanteOrigen"], QStringLiteral("'000100000007R'"));
        } else {
            EXPECT_FALSE(r.tiene("TCOrigen"));
            EXPECT_FALSE(r.tiene("ComprobanteOrigen"));
        }
    }
}

TEST_F(Cabecera, ReglaDelReparto)
{
    // An idReparto of nullopt means that the column must be absent, which differs from writing -1.
    // The viaje flag tells whether the trip statements must follow the header.
    struct Caso {
        const char *nombre;
        const char *tc;
        int chk;
        bool descarga, pide, remitoEnReparto;
        const char *txt;
        std::int16_t id;
        std::optional<const char *> idReparto;
        bool viaje;
    } casos[] = {
        {"remito con viaje de 13", "RM", 1, false, true, false, "000400000009R", 0, "-2", true},
        {"remito con 12 caracteres", "RM", 1, false, true, false, "00040000009R", 0, "-1", false},
        {"viaje ya numerado", "RM", 1, false, true, false, "000400000009R", 5, "-1", false},
        {"sin PideNroReparto", "RM", 1, false, false, false, "000400000009R", 0, "-1", false},
        {"TKFC de remito en reparto", "TKFC", 1, true, true, true, "", 0, std::nullopt, false},
        {"NP que descarga, caja vacia", "NP", 1, true, true, true, "", 0, "-1", false},
        {"FC que no descarga", "FC", 1, false, true, false, "", 37, "37", false},
        {"sin tildar, con numero", "RM", 0, true, true, false, "", 37, "37", false},
        {"sin tildar ni numero", "RM", 0, true, false, false, "", 37, std::nullopt, false},
    };
    // For the ticked RM rows, -2 needs PideNroReparto on, a text of exactly 13 characters and an
    // mIdReparto of 0. Changing any one of them gives -1: a text of 12 characters, an id of 5, or
    // PideNroReparto off. The 37 rows show the other branch, where the stored trip number itself
    // is written; with the box unticked and PideNroReparto off, the same 37 is ignored and the
    // column disappears.
    for (const Caso &k : casos) {
        tipo(QLatin1String(k.tc));
        c.ChkReparto = k.chk;
        descarga = k.descarga;
        c.mPideNroReparto = k.pide;
        c.mRemitoEnReparto = k.remitoEnReparto;
        c.txtReparto = QLatin1String(k.txt);
        c.mIdReparto = k.id;
        Insercion r = escribir(QLatin1String(k.tc));
        if (k.idReparto)
            EXPECT_EQ(r["IdReparto"], QLatin1String(*k.idReparto)) << k.nombre;
        else
            EXPECT_FALSE(r.tiene("IdReparto")) << k.nombre;
        EXPECT_EQ(lista.size(), k.viaje ? 8 : 4) << k.nombre;
    }
}

TEST_F(Cabecera, ValoresDelEncabezado)
{
    QString domicilio = QStringLiteral("Calle O'Higgins");
    // The base text has 15 characters, so 39 x's fill it up to 54, the second apostrophe is number
    // 55 and the five y's bring it to 60.
    domicilio += QString(54 - domicilio.size(), u'x') + QStringLiteral("'yyyyy"); // 60, ' at 55
    campo("DOMICILIO") = QStringLiteral("  ") + domicilio + QStringLiteral("  ");
    campo("CODIGOPOSTAL") = QStringLiteral("B1234ABC");
    campo("IdVendedor") = QStringLiteral("  ");
    campo("IDLISTA") = QStringLiteral("3");
    campo("CONCEPTO") = QStringLiteral("entregar -- urgente");
    campo("Devoluciones") = QStringLiteral("2,5");
    gUnegocioDestino = QStringLiteral("    ");
    Insercion r = escribir();
    // The order is trim, cut to 50, then double the apostrophes. Without trimming first, the two
    // leading blanks would use up part of the 50; doubling before the cut would lose one character
    // of the address. The second apostrophe falls beyond the cut, so only the one in O'Higgins is
    // doubled.
    EXPECT_EQ(r["DOMICILIO"],
              QStringLiteral("'") + domicilio.left(50).replace(u'\'', QStringLiteral("''")) + u'\'');
    // The postal code is cut to seven characters, so the final C is lost.
    EXPECT_EQ(r["CodigoPostal"], QStringLiteral("'B1234AB'"));
    // A seller made only of blanks is NULL, not a padded blank code.
    EXPECT_EQ(r["IdVendedor"], QStringLiteral("NULL"));
    // Codes are trimmed and right-aligned to four characters: 3 becomes three blanks and a 3, and
    // the seller typed below as a blank and a 3 gives the same text.
    EXPECT_EQ(r["IdLista"], QStringLiteral("'   3'"));
    EXPECT_EQ(r["Observaciones"], QStringLiteral("'entregar -- urgente'"));
    EXPECT_EQ(r["Nombre"], QStringLiteral("'Panadería D''Angelo'"));
    // A blank destination unit falls back to the unit of the session; the second half of the test
    // sets 7 and gets that instead.
    EXPECT_EQ(r["UNEGOCIO_DESTINO"], QStringLiteral("'   1'"));
    EXPECT_EQ(r["UNEGOCIO"], QStringLiteral("'   1'"));
    EXPECT_EQ(r["USUARIO"], QStringLiteral("'O''Brien'"));
    EXPECT_EQ(r["SUCURSAL"], QStringLiteral("'0001'"));
    EXPECT_EQ(r["NUMERO"], QStringLiteral("'00000123'"));
    EXPECT_EQ(r["LETRA"], QStringLiteral("'A'"));
    EXPECT_EQ(r["IdComprobante"], QStringLiteral("'000100000123A'"));
    EXPECT_EQ(r["SucursalCuenta"], QStringLiteral("0"));
    EXPECT_EQ(r["ClasePrecio"], QStringLiteral("2"));
    EXPECT_EQ(r["Devoluciones"], QStringLiteral("2.5"));
    EXPECT_EQ(r["Fecha"], QStringLiteral("'2026-03-10 00:00:00'"));
    EXPECT_EQ(r["FechaEstFin"], QStringLiteral("NULL"));

    campo("IdVendedor") = QStringLiteral(" 3");
    gUnegocioDestino = QStringLiteral("7");
    c.lblDescVencimiento = QStringLiteral("25/03/2026");
    r = escribir();
    EXPECT_EQ(r["IdVendedor"], QStringLiteral("'   3'"));
    EXPECT_EQ(r["UNEGOCIO_DESTINO"], QStringLiteral("'   7'"));
    EXPECT_EQ(r["FechaEstFin"], QStringLiteral("'2026-03-25 00:00:00'"));
}

// No delivery date is the document's; a date stays as typed; a text that holds none (or a year
// outside 1900 to 9999) is refused with the delivery box's message, never replaced.
TEST_F(Cabecera, FechaDeEntrega)
{
    struct Caso {
        const char *entrega;
        const char *escrita;
    } casos[] = {
        {"", "'2026-03-10 00:00:00'"},
        {"15/03/2026", "'2026-03-15 00:00:00'"},
    };
    for (const Caso &k : casos) {
        c.mFechaEntrega = QString::fromUtf8(k.entrega);
        Insercion r = escribir();
        EXPECT_EQ(r["FechaEstInicio"], QLatin1String(k.escrita)) << k.entrega;
    }
    const QStringList antes{QStringLiteral("SELECT 1"), QString()};
    // Each text fails in its own way: a word, a day that February lacks, a text carrying a quote
    // and SQL, and a real calendar date whose year is below 1900.
    for (const char *entrega : {"mañana", "31/02/2026", "99/99/9999'; --", "01/01/0001"}) {
        SCOPED_TRACE(entrega);
        c.mFechaEntrega = QString::fromUtf8(entrega);
        lista = prueba::guion(antes);
        QString tc = QStringLiteral("FC");
        try {
            ActualizaDetalleComprobante(prueba::documentoDe(f, c, *totales), lista, tc, sucNroLetra, condIva,
                                        condVta, apSucNroLetra, QString(), cotiza, descarga, comodato);
            ADD_FAILURE();
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, 13);
            EXPECT_EQ(e.Description, MensajeFechaEntregaInvalida);
        }
        // The refusal must come before the list is touched: neither a header nor an extra free
        // element may remain after the exception.
        EXPECT_EQ(prueba::textos(lista), antes);
    }
}

TEST_F(Cabecera, Transporte)
{
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  T1', "
                                 "'Expreso O''Neill', 'PR')"));
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, Calle, Numero, Localidad) "
                                 "VALUES ('  T1', ' San Martín ', NULL, 'Rosario')"));
    // The name takes the first 100 characters and the address the next 50. Each part ends in an
    // apostrophe, at its last allowed position, so the expected values show that the cut happens
    // before the doubling.
    const QString texto = QString(99, u'n') + QStringLiteral("'") + QString(49, u'd') + QStringLiteral("'");
    struct Caso {
        const char *codigo;
        QString nombre, domicilio;
    } casos[] = {
        {"T1", QStringLiteral("'Expreso O''Neill'"), QStringLiteral("'San Martín   Rosario'")},
        {"T9", QStringLiteral("'") + QString(99, u'n') + QStringLiteral("'''"),
         QStringLiteral("'") + QString(49, u'd') + QStringLiteral("'''")},
        {"", QStringLiteral("'") + QString(99, u'n') + QStringLiteral("'''"),
         QStringLiteral("'") + QString(49, u'd') + QStringLiteral("'''")},
    };
    // T1 is found although its code is stored padded to four, and its data come from the two
    // tables, not from the typed text. The address is street, number and town joined by
    // separators, and the NULL number leaves three blanks between San Martín and Rosario. T9 has
    // no account, so the typed text is used, as it is with no code.
    for (const Caso &k : casos) {
        c.mTransporte = QLatin1String(k.codigo);
        c.mDatosTransporte = texto;
        Insercion r = escribir();
        EXPECT_EQ(r["TRANSPORTE_NOMBRE"], k.nombre) << k.codigo;
        EXPECT_EQ(r["TRANSPORTE_DOMICILIO"], k.domicilio) << k.codigo;
        // The code column depends only on a code being given: T9 is written even though no account
        // matches it.
        EXPECT_EQ(r.tiene("TRANSPORTE"), *k.codigo != 0);
    }
}

TEST_F(Cabecera, EntradaInvalidaNoTocaLaLista)
{
    const QStringList antes{QStringLiteral("SELECT 1"), QString()};
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        long numero;
    } casos[] = {
        {"fecha que no es fecha", [this] { campo("FECHA") = QStringLiteral("32/13/2026"); }, 13},
        {"campo inexistente",
         [this] { f.txtfields.erase(f.txtfields.begin() + f.IndiceCampo(QStringLiteral("SOLICITANTE"))); },
         340},
    };
    for (const Caso &k : casos) {
        // The row that erases the SOLICITANTE box has to stay last, because nothing puts the box
        // back for a following case.
        k.preparar();
        lista = prueba::guion(antes);
        QString tc = QStringLiteral("FC");
        try {
            ActualizaDetalleComprobante(prueba::documentoDe(f, c, *totales), lista, tc, sucNroLetra, condIva,
                                        condVta, apSucNroLetra, QString(), cotiza, descarga, comodato);
            ADD_FAILURE() << k.nombre;
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, k.numero) << k.nombre;
        }
        EXPECT_EQ(prueba::textos(lista), antes) << k.nombre;
        // Restores the valid date, so that the next case can fail only for the missing box and not
        // for the date again.
        campo("FECHA") = QStringLiteral("10/03/2026");
    }
}

// Runs the statement against the database and reads the row back, which shows that quoting,
// decimals and dates survive storage and not just that the text looks right.
TEST_F(Cabecera, LaSentenciaGuardaLoEscrito)
{
    // The program's own clock says another day: the recording time is the server's.
    RelojFalso reloj{QDateTime(QDate(2020, 1, 1), QTime(8, 0))};
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2026, 3, 10), QTime(18, 45, 30)));
    ASSERT_TRUE(servidor.error().isEmpty()) << servidor.error().toStdString();
    campo("DOMICILIO") = QStringLiteral("O'Higgins 12 -- PB");
    campo("IdVendedor") = QStringLiteral("3");
    campo("CLASEPR") = QStringLiteral("2.5");
    // A name that spells the SQL keyword must be stored as the word, not turned into a missing
    // value.
    campo("SOLICITANTE") = QStringLiteral("Null");
    totales->mTotal = Moneda::desdeTexto(QStringLiteral("1234,5678"));
    totales->mAlicIVA = QStringLiteral("10,5");
    totales->mDescuento1 = 5;
    f.ChkInsumosExentos = 1;
    f.mZona = Valor(QStringLiteral("Z1"));
    c.lblDescVencimiento = QStringLiteral("25/03/2026");
    c.mFechaEntrega = QStringLiteral("12/03/2026");
    c.mDatosTransporte = QStringLiteral("Flete D'Amico");
    c.ChkReparto = 1;
    descarga = true;
    comodato = true;
    // The returned columns are not needed here; the call is made to fill lista, which is executed
    // as a whole below, SELECT 1 and free elements included.
    escribir();
    bool huboError = false;
    std::int32_t nativo = 0;
    QString ejecutado, textoError;
    ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError, false);
    ASSERT_FALSE(huboError) << textoError.toStdString() << "\n" << TextoSentencia(lista[2]).toStdString();

    // The this-> is required: the local variable has the same name and would otherwise hide the
    // fixture's method in its own initializer.
    const auto filas =
        this->filas(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000123A'"));
    // Fatal because first() below needs a row to exist.
    ASSERT_EQ(filas.size(), 1);
    const auto &r = filas.first();
    auto texto = [&](const char *col) { return r.value(QLatin1String(col)).textoNoNulo(); };
    EXPECT_EQ(texto("TC"), QStringLiteral("FC"));
    EXPECT_EQ(texto("DOMICILIO"), QStringLiteral("O'Higgins 12 -- PB"));
    EXPECT_EQ(texto("NOMBRE"), QStringLiteral("Panadería D'Angelo"));
    EXPECT_EQ(texto("TRANSPORTE_NOMBRE"), QStringLiteral("Flete D'Amico"));
    EXPECT_EQ(texto("SOLICITANTE"), QStringLiteral("Null"));
    EXPECT_EQ(texto("USUARIO"), QStringLiteral("O'Brien"));
    EXPECT_EQ(texto("IDVENDEDOR"), QStringLiteral("   3"));
    EXPECT_EQ(texto("IDPALM"), QStringLiteral("Z1"));
    EXPECT_EQ(r.value(QStringLiteral("FECHA")).CDate(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_EQ(r.value(QStringLiteral("FECHAESTFIN")).CDate(), QDateTime(QDate(2026, 3, 25), QTime(0, 0)));
    EXPECT_EQ(r.value(QStringLiteral("FECHAESTINICIO")).CDate(), QDateTime(QDate(2026, 3, 12), QTime(0, 0)));
    // The recording time equals the time set for the server, down to the second, and not the 2020
    // date of the program's clock.
    EXPECT_EQ(r.value(QStringLiteral("FECHAHORA_GRABACION")).CDate(),
              QDateTime(QDate(2026, 3, 10), QTime(18, 45, 30)));
    EXPECT_EQ(r.value(QStringLiteral("IMPORTE")).CCur(), Moneda::desdeTexto(QStringLiteral("1234,5678")));
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("ALICIVA")).CDbl(), 10.5);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("CLASEPRECIO")).CDbl(), 2.5);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("PORCDESCUENTO2")).CDbl(), 5);
    // The first percentage was never set, so its column was left out of the statement and the row
    // holds NULL, not 0.
    EXPECT_TRUE(r.value(QStringLiteral("PORCDESCUENTO1")).esNull());
    EXPECT_EQ(r.value(QStringLiteral("IDREPARTO")).CLng(), -1);
    // Only ChkInsumosExentos was ticked, and it must reach the articles flag alone; the services
    // flag stays false.
    EXPECT_TRUE(r.value(QStringLiteral("EXENTOIVAARTICULOS")).CBool());
    EXPECT_FALSE(r.value(QStringLiteral("EXENTOIVASERVICIOS")).CBool());
    EXPECT_EQ(texto("ENCOMODATO"), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("IDCOMPLEMENTO")).CLng(), 0);
    EXPECT_EQ(texto("NUMERO"), QStringLiteral("00000123"));
}

// ---- Stock-discharge flags ------------------------------------------------------------------------

class Descarga : public prueba::ConEsquema {
protected:
    EstadoVentas f;
    EstadoCabecera c;
    clsTotales totales;
};

// Runs the two steps in the order they depend on: VerTipoFc classifies what the document was made
// from, and VerSiDescargaStock decides from those three flags. The kind of document matters as
// well as its origin: an FC from an NP sets pedidos, a TK from an NP does not. An RM label with no
// applied number leaves remitos false, so that invoice discharges stock even with the setting at
// SI.
TEST_F(Descarga, BanderasDeFacturacionYDescarga)
{
    struct Caso {
        const char *nombre;
        const char *tipo;    // item code of the selected type
        // The caption affects the result: two rows share type FC and origin NP, and only the one
        // captioned Factura por Cuenta y Orden ends without a discharge.
        const char *caption; // its caption
        const char *lblTC;
        const char *ap;
        bool remitos, pedidos, ots;
        bool xReparto;
        int chk;
        // SI means that the delivery notes already discharged the stock, so their invoice must not
        // do it again; with NO the invoice does it, unless a delivery run is still to come.
        const char *descargaRemitos;
        bool repartoPorRemito, comodato;
        bool descarga;
    } casos[] = {
        {"factura de remitos en minusculas", "FC", "Factura", "rm", "000100000001R", true, false, false,
         false, 0, "NO", false, false, true},
        {"RM sin comprobante aplicado", "FC", "Factura", "RM", "", false, false, false, false, 0, "SI", false,
         false, true},
        {"TK de nota de pedido", "TK", "Ticket", "NP", "000100000001X", false, false, false, false, 0, " ",
         false, false, true},
        {"TK de ordenes de trabajo", "TK", "Ticket", "OTS", "000100000001X", false, false, false, false, 0,
         " ", false, false, true},
        {"TK de remitos", "TK", "Ticket", "RMS", "000100000001X", true, false, false, false, 0, " ", false,
         false, true},
        {"remitos, reparto tildado con DescargaStockxReparto", "FC", "Factura", "RM", "000100000001R", true,
         false, false, true, 1, "NO", false, false, false},
        {"remitos sin tildar, los remitos descargaron", "FC", "Factura", "RM", "000100000001R", true, false,
         false, true, 0, "SI", false, false, false},
        {"remitos sin tildar, los remitos no descargan", "FC", "Factura", "RM", "000100000001R", true, false,
         false, true, 0, "NO", false, false, true},
        {"remito esperando reparto", "FC", "Factura", "RM", "000100000001R", true, false, false, false, 0,
         "NO", true, false, false},
        {"factura de pedido", "FC", "Factura", "NP", "000100000001X", false, true, false, false, 0, " ",
         false, false, true},
        {"factura por cuenta y orden de pedido", "FC", "Factura por Cuenta y Orden", "NP", "000100000001X",
         false, true, false, false, 0, " ", false, false, false},
        {"ordenes de trabajo", "FC", "Factura", "OT", "000100000001X", false, false, true, false, 0, " ",
         false, false, false},
        {"ordenes de trabajo en devolucion de comodato", "FC", "Factura", "OTS", "000100000001X", false,
         false, true, false, 0, " ", false, true, true},
    };
    for (const Caso &k : casos) {
        f.CmbTC = {ItemTC(QLatin1String(k.caption), QLatin1String(k.tipo))};
        f.ListIndex = 0;
        f.lblTC = QLatin1String(k.lblTC);
        f.mDescargaStockxReparto = k.xReparto;
        // Each flag starts as the opposite of what is expected, so a flag that VerTipoFc fails to
        // write shows up as a failure.
        bool remitos = !k.remitos, pedidos = !k.pedidos, ots = !k.ots;
        VerTipoFc(prueba::documentoDe(f, c, totales), remitos, pedidos, ots, QLatin1String(k.ap));
        EXPECT_EQ(remitos, k.remitos) << k.nombre;
        EXPECT_EQ(pedidos, k.pedidos) << k.nombre;
        EXPECT_EQ(ots, k.ots) << k.nombre;

        EntornoDescargaStock e;
        const QString valor = QLatin1String(k.descargaRemitos);
        // Answers a single key, whatever its letter case, and a blank for the others, so no other
        // setting can influence the decision. The value is captured by copy, which keeps the
        // function valid on its own.
        e.cfg = [valor](const QString &clave) {
            return clave.compare(QLatin1String("DescargaStockRemitos"), Qt::CaseInsensitive) == 0
                       ? valor
                       : QStringLiteral(" ");
        };
        c.mRepartoPorRemito = k.repartoPorRemito;
        c.ChkReparto = k.chk;
        c.mDevolucionEnComodato = k.comodato;
        // Starts as true, so the rows that expect false prove that the decision clears it.
        bool descarga = true;
        VerSiDescargaStock(prueba::documentoDe(f, c, totales), e, descarga, remitos, pedidos, ots);
        EXPECT_EQ(descarga, k.descarga) << k.nombre;
    }
}

} // namespace
