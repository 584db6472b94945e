// The sales form's launch modes and the documents named at its start-up, on the engine of this run:
// the form's services are recording doubles (the stored-document loader, the stored header, the
// save command, which snapshots the other-concepts grid and the header and can fail).
#include "sales/arranque/lanzamiento_ventas.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/ado/ado.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// Runs the launch logic against a test database, with the form reduced to in-memory state: header
// fields, three grids and a table of callbacks that record their calls. Most tests hand a launch
// parameter or command line to configura, which builds a Lanzamiento over the shared f, l and s;
// others call one start-up step directly. The loader double appends lineasCarga to the article
// grid and the save double copies the result for inspection. State survives between launches
// within a test, so a second launch often needs the header or the recorders reset first.
class Lanzar : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The parameter, the customer title and the silent mode are globals, so a value left by an
        // earlier test would steer the next launch.
        ModGlobal::gParametroAdicional.clear();
        ModGlobal::gTituloClientes.clear();
        gModoSilencioso = false;
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Nota de Crédito"), QStringLiteral("NC")),
                   ItemTC(QStringLiteral("Remito"), QStringLiteral("RM"))};
        // Starts on NC, neither the first item nor the one the automatic launches ask for, so both
        // a changed selection and an untouched one can be told apart.
        f.ListIndex = 1;
        // Each grid starts with its header row only, so the first line that is loaded lands in row
        // 1.
        for (GrillaFlex *g : {&g1, &g2, &g3}) {
            g->setRows(1);
            g->setFixedRows(1);
        }
        g1.setCols(24);
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        s.MSFlexGrid1 = &g1;
        s.MSFlexGrid2 = &g2;
        s.MSFlexGrid3 = &g3;
        s.doc = &doc;
        // The services hold plain addresses of fixture members, which must stay alive for as long
        // as s is used.
        s.mCantidadesDeOrigen = &cantidadesDeOrigen;
        s.nombreMaquina = QStringLiteral("CAJA1");
        // The padding matters: the business unit rows inserted by the tests hold the code with the
        // same three leading blanks.
        s.LblUneg = QStringLiteral("   1");
        // The key is upper-cased here, so entries in ajustes must be written in upper case to be
        // found. A missing one reads as empty.
        s.cfg = [this](const QString &k) { return ajustes.value(k.toUpper()); };
        s.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
            cargas << a;
            for (const auto &[codigo, lote] : lineasCarga) {
                const int fila = g2.Rows();
                g2.setRows(fila + 1);
                g2.setTextMatrix(fila, ColArticulo::Codigo, codigo);
                // Loaded lines carry a quantity of 9, so a different figure in the grid can only
                // come from the launch code.
                g2.setTextMatrix(fila, ColArticulo::Cantidad, QStringLiteral("9"));
                g2.setTextMatrix(fila, ColArticulo::NroLote, lote);
            }
        };
        s.AsignaDatosEncabezadoCpte = [this](ADODB::Recordset &) {
            ++encabezados;
            // This is how a test chooses the applied type that the stored header would bring. Left
            // unset, it blanks lblTC.
            f.lblTC = lblTCDelEncabezado;
        };
        s.Grabar = [this] {
            Grabado g;
            for (int fila = 0; fila < g3.Rows(); ++fila) {
                QStringList celdas;
                for (int c = 0; c < g3.Cols(); ++c)
                    celdas << g3.TextMatrix(fila, c);
                // Row 0, the header row, is copied too, so the first real line of a save is
                // otros[1].
                g.otros << celdas;
            }
            for (const CampoEncabezado &c : f.txtfields)
                g.encabezado.insert(c.DataField.toUpper(), c.Text);
            // FNTC can rewrite the branch number for some types, so the header is copied before it
            // is called.
            g.tipo = f.FNTC();
            // The copy is stored before the failure is raised, so a failed save still counts as
            // one attempt.
            grabados << g;
            if (grabarFalla)
                throw ErrorVB(5, QStringLiteral("no se pudo grabar"), QStringLiteral("GRABAR"));
        };
        f.seams.CampoValida = [this](int i) {
            const QString campo = f.txtfields[std::size_t(i)].DataField.toUpper();
            validados << campo;
            // The error flag and the return value always agree, whichever of them the caller looks
            // at. Names in rechazados must be in upper case to match.
            f.mHayError = rechazados.contains(campo);
            return !f.mHayError;
        };
    }
    void TearDown() override
    {
        ModGlobal::gParametroAdicional.clear();
        gModoSilencioso = false;
        ConEsquema::TearDown();
    }

    QString campo(const QString &dataField) const
    {
        // The field must exist: IndiceCampo answers -1 for an unknown name, and that is not a
        // usable index.
        return f.txtfields[std::size_t(f.IndiceCampo(dataField))].Text;
    }
    // Each call replaces both inputs, so leaving out the line clears the command line of the
    // previous launch. The Lanzamiento is new each time, while f, l and s keep what earlier
    // launches wrote.
    void configura(const QString &parametro, const QString &linea = QString())
    {
        ModGlobal::gParametroAdicional = parametro;
        f.gLineaDeComando = linea;
        Lanzamiento(f, l, s).ConfiguraModoLanzamiento();
    }
    QStringList codigos() const
    {
        QStringList r;
        for (const QString &item : f.CmbTC)
            r << CodigoDeItem(item);
        return r;
    }

    // What the form held at the moment of saving. It is a copy, so later launches in the same test
    // do not alter it; header values are keyed by field name in upper case.
    struct Grabado {
        QList<QStringList> otros;
        QHash<QString, QString> encabezado;
        QString tipo;
    };

    EstadoVentas f;
    EstadoLanzamiento l;
    ServiciosLanzamiento s;
    GrillaFlex g1, g2, g3;
    VariablesDocumento doc;
    bool cantidadesDeOrigen = false;
    QHash<QString, QString> ajustes;
    QList<ClsCmnCptes::ArgumentosCarga> cargas;
    // Article code and lot of each line the loader double will append, in grid order.
    QList<std::pair<QString, QString>> lineasCarga;
    QString lblTCDelEncabezado;
    int encabezados = 0;
    QList<Grabado> grabados;
    bool grabarFalla = false;
    QStringList validados, rechazados;
};

// ---- Order and reception modification, order to delivery note ------------------------------------

TEST_F(Lanzar, ModificacionDePedidoPorValorOPorClavesDeLaLinea)
{
    // The key is cut by position into four, eight and one characters: 0001, 00001234 and A.
    configura(QStringLiteral("ModificacionPedidos|000100001234A"));
    EXPECT_EQ(campo(QStringLiteral("SUCURSAL")), QStringLiteral("0001"));
    EXPECT_EQ(campo(QStringLiteral("NUMERO")), QStringLiteral("00001234"));
    EXPECT_EQ(campo(QStringLiteral("LETRA")), QStringLiteral("A"));
    // The order is itself the document being edited, so it goes to the main number fields and the
    // fields of an applied document stay empty.
    EXPECT_TRUE(campo(QStringLiteral("AP_SUCURSAL")).isEmpty());
    EXPECT_TRUE(f.lblTC.isEmpty());
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("NP")});
    EXPECT_TRUE(f.mModificacionPedidos && f.mSoloNotasPedido);
    EXPECT_EQ(validados, QStringList{QStringLiteral("LETRA")});
    EXPECT_FALSE(gModoSilencioso);
    EXPECT_TRUE(grabados.isEmpty());

    // Fresh header fields make sure the values checked below come from the second launch and not
    // from the first.
    f.txtfields = CamposEncabezado();
    // With no key after the mode name, the number is put together from the separate keys of the
    // command line.
    configura(QStringLiteral("ModificacionPedidos"),
              QStringLiteral("@TC=FC|@Sucursal=0001|@Numero=00001234|@Letra=A|"));
    EXPECT_EQ(campo(QStringLiteral("SUCURSAL")) + campo(QStringLiteral("NUMERO")) +
                  campo(QStringLiteral("LETRA")),
              QStringLiteral("000100001234A"));
}

TEST_F(Lanzar, BloqueoDelPedidoSegunElErrorDeLaValidacion)
{
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, BLOQUEADA) VALUES ('NP', '000100001234A', 1)"));
    // A delivery note with the same number as the order shows whether the update also filters by
    // type: it must stay locked through every launch below.
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, BLOQUEADA) VALUES ('RM', '000100001234A', 1)"));
    const auto bloqueada = [this](const char *tc) {
        return filas(QStringLiteral("SELECT BLOQUEADA FROM V_MV_CPTE WHERE TC = '%1'").arg(QLatin1String(tc)))
            .value(0)
            .value(QStringLiteral("BLOQUEADA"))
            .CBool();
    };
    configura(QStringLiteral("ModificacionPedidos|000100001234A")); // not authorised: untouched
    EXPECT_TRUE(bloqueada("NP"));

    s.gAutorizacionNP = true;
    configura(QStringLiteral("ModificacionPedidos|000100001234A"));
    // Once authorised, the lock follows the validation of the letter: accepted clears it, rejected
    // sets it again.
    EXPECT_FALSE(bloqueada("NP"));
    rechazados << QStringLiteral("LETRA");
    configura(QStringLiteral("ModificacionPedidos|000100001234A"));
    EXPECT_TRUE(bloqueada("NP"));
    EXPECT_TRUE(bloqueada("RM"));

    // A key holding an apostrophe stays a value: the statement runs and finds no order.
    rechazados.clear();
    // The apostrophe takes the place of one digit, so the key keeps its thirteen characters and is
    // still cut at the same positions.
    configura(QStringLiteral("ModificacionPedidos|0001'0001234A"));
    EXPECT_TRUE(bloqueada("NP"));
}

TEST_F(Lanzar, BloqueoDeUnPedidoCuyaClaveTieneApostrofe)
{
    // The typed number reaches the statement only as a bound value: the order whose key holds the
    // apostrophe is the one unblocked, the others stay as they were and no error is shown.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, BLOQUEADA) VALUES "
                                 "('NP', '0001''0001234A', 1), ('NP', '000100001234A', 1)"));
    QList<QPair<QString, QList<QVariant>>> enviadas;
    // The observer holds a reference to the local list, so it must be removed before the test
    // ends. Its filter keeps only statements that mention the lock column.
    db->gCnn().observarSentencias([&](const QString &sql, const QList<QVariant> &valores) {
        if (sql.contains(QStringLiteral("BLOQUEADA")))
            enviadas.append({sql, valores});
    });
    s.gAutorizacionNP = true;
    configura(QStringLiteral("ModificacionPedidos|0001'0001234A"));
    // Removed before the final query, which names BLOQUEADA as well and would be counted as a
    // second statement.
    db->gCnn().observarSentencias({});

    ASSERT_EQ(enviadas.size(), 1);
    // Looks for the digits after the apostrophe, so a key pasted into the statement would be
    // noticed even if its quote had been doubled.
    EXPECT_FALSE(enviadas[0].first.contains(QStringLiteral("0001234")));
    ASSERT_EQ(enviadas[0].second.size(), 2);
    EXPECT_EQ(enviadas[0].second[1].toString(), QStringLiteral("0001'0001234A"));
    EXPECT_EQ(db->gCnn().Errors().Count(), 0);
    QHash<QString, bool> bloqueadas;
    for (const auto &fila :
         filas(QStringLiteral("SELECT IDCOMPROBANTE, BLOQUEADA FROM V_MV_CPTE WHERE TC = 'NP'")))
        bloqueadas.insert(fila.value(QStringLiteral("IDCOMPROBANTE")).texto(),
                          fila.value(QStringLiteral("BLOQUEADA")).CBool());
    EXPECT_EQ(bloqueadas, (QHash<QString, bool>{{QStringLiteral("0001'0001234A"), false},
                                                {QStringLiteral("000100001234A"), true}}));
}

TEST_F(Lanzar, CerrarGrabaYOcultaTrasLaModificacion)
{
    int ocultado = 0;
    // With this flag the same launch goes on to save once and then hide the form; without it, the
    // first modification test saw no save.
    s.pCerrar = true;
    s.Ocultar = [&] { ++ocultado; };
    configura(QStringLiteral("ModificacionPedidos|000100001234A"));
    ASSERT_EQ(grabados.size(), 1);
    EXPECT_EQ(grabados[0].encabezado.value(QStringLiteral("NUMERO")), QStringLiteral("00001234"));
    EXPECT_EQ(ocultado, 1);
}

TEST_F(Lanzar, PedidoARemitoYModificacionDeRecepcion)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('NP', '000300000015B')"));
    lineasCarga = {{QStringLiteral("A1"), QString()}};
    lblTCDelEncabezado = QStringLiteral("NP");
    int precios = 0;
    s.AsignaPreciosViaje = [&] { ++precios; };
    // The parameter reads as target type RM, source type NP, the source key 000300000015B and then
    // the delivery run 000400000009R, each key being thirteen characters long.
    configura(QStringLiteral("RM|NP000300000015B000400000009R"));
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("RM")});
    EXPECT_EQ(f.lblTC, QStringLiteral("NP"));
    // The order is the source of a new document here, so its number goes to the applied fields,
    // unlike in a modification.
    EXPECT_EQ(campo(QStringLiteral("AP_SUCURSAL")), QStringLiteral("0003"));
    EXPECT_EQ(campo(QStringLiteral("AP_NUMERO")), QStringLiteral("00000015"));
    EXPECT_EQ(campo(QStringLiteral("AP_LETRA")), QStringLiteral("B"));
    EXPECT_EQ(l.txtReparto, QStringLiteral("000400000009R"));
    EXPECT_FALSE(l.txtRepartoEnabled);
    ASSERT_EQ(cargas.size(), 1);
    EXPECT_EQ(cargas[0].TC, QStringLiteral("NP"));
    EXPECT_EQ(cargas[0].SucNroLetra, QStringLiteral("000300000015B"));
    EXPECT_FALSE(cargas[0].ConvertirMoneda);
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Codigo), QStringLiteral("A1"));
    EXPECT_EQ(encabezados, 1);
    EXPECT_EQ(precios, 1);
    EXPECT_TRUE(doc.mDesdePendientes);

    f.txtfields = CamposEncabezado();
    validados.clear();
    // In this mode the values come before the mode name. The leading bar leaves an empty first
    // piece, so the branch is the second one.
    configura(QStringLiteral("|0002|00000077|X|ModificacionRecepcion|"));
    EXPECT_EQ(campo(QStringLiteral("SUCURSAL")), QStringLiteral("0002"));
    EXPECT_EQ(campo(QStringLiteral("NUMERO")), QStringLiteral("00000077"));
    EXPECT_EQ(campo(QStringLiteral("LETRA")), QStringLiteral("X"));
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("REC")});
    EXPECT_TRUE(f.mModificacionRecepcion);
    EXPECT_EQ(validados, QStringList{QStringLiteral("LETRA")});
}

// ---- Electronic documents ------------------------------------------------------------------------

TEST_F(Lanzar, PuntoDeVentaElectronicoYTiposOfrecidos)
{
    // The setting for this machine wins over the general one, so the branch is 5 and not 7, padded
    // to 0005. The lower-case "si" counts as yes.
    ajustes = {{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("si")},
               {QStringLiteral("PV_EFACTURA_CAJA1"), QStringLiteral("5")},
               {QStringLiteral("PV_EFACTURA"), QStringLiteral("7")}};
    f.txtfields[0].Text = QStringLiteral("120");
    configura(QStringLiteral("FacturaElectronica"));
    EXPECT_EQ(campo(QStringLiteral("SUCURSAL")), QStringLiteral("0005"));
    EXPECT_EQ(f.mSucursalActual, QStringLiteral("0005"));
    EXPECT_TRUE(l.mModoFacturaElectronica);
    EXPECT_TRUE(l.coloresElectronicos);
    // The offered types replace the fixture's three, and the selection moves from item 1 to the
    // first of the new list.
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("EFC"), QStringLiteral("END"), QStringLiteral("ENC")}));
    EXPECT_EQ(f.ListIndex, 0);
    EXPECT_EQ(validados, QStringList{QStringLiteral("CUENTA")});

    ajustes.insert(QStringLiteral("PV_EFACTURACREDITO"), QStringLiteral("1"));
    configura(QStringLiteral("FacturaElectronica"));
    // The list is rebuilt on each launch, so the first three codes appear once and the credit
    // invoice types follow them.
    EXPECT_EQ(codigos(),
              (QStringList{QStringLiteral("EFC"), QStringLiteral("END"), QStringLiteral("ENC"),
                           QStringLiteral("EFCE"), QStringLiteral("ENDE"), QStringLiteral("ENCE")}));

    // Both settings blank: the business unit's point of sale.
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, USAEFC, PDV) "
                                 "VALUES ('   1', 'Central', 1, '12')"));
    ajustes.remove(QStringLiteral("PV_EFACTURA_CAJA1"));
    ajustes.remove(QStringLiteral("PV_EFACTURA"));
    configura(QStringLiteral("FacturaElectronica"));
    EXPECT_EQ(campo(QStringLiteral("SUCURSAL")), QStringLiteral("0012"));

    // Not asked: the mode is off again.
    configura(QString());
    EXPECT_FALSE(l.mModoFacturaElectronica);
}

TEST_F(Lanzar, SinConfiguracionElectronicaElProgramaTermina)
{
    struct Caso {
        QHash<QString, QString> ajustes;
        const char *comienzo;
    };
    // This unit has a point of sale but is not enabled for e-invoicing, so it must not rescue the
    // second case below.
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, USAEFC, PDV) "
                                 "VALUES ('   1', 'Central', 0, '12')"));
    // The first case has e-invoicing off; the second has it on but finds no point of sale in the
    // settings or the unit.
    const Caso casos[] = {
        {{}, "El sistema no está correctamente configurado"},
        {{{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")}}, "FACTURACIÓN ELECTRÓNICA\r\nFalta"},
    };
    for (const Caso &c : casos) {
        ajustes = c.ajustes;
        // The counter keeps growing across cases, so each one is compared with the value just
        // before it.
        const int antes = terminaciones;
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // The exception takes the place of the program's exit, which lets the test carry on and
        // read the message.
        EXPECT_THROW(configura(QStringLiteral("FacturaElectronica")), prueba::FinDelPrograma);
        EXPECT_EQ(terminaciones, antes + 1);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(QString::fromUtf8(c.comienzo)));
        EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al Usuario"));
    }
}

// ---- Automatic documents ------------------------------------------------------------------------

class LanzarAuto : public Lanzar {
protected:
    void SetUp() override
    {
        // The parent set-up has to come first, as it prepares the database the rows go into.
        Lanzar::SetUp();
        // Instalment 3 of 12 is still due, so its number is added to the detail text.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, Cuotas, nroultimacuota, "
                     "Detalle, Importe) VALUES ('0000123', 2, 12, 3, 'Plan anual', 1500)"));
        // Instalment 7 of 6 is past the end of the plan, the case that yields an empty row.
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, Cuotas, "
                          "nroultimacuota, Detalle, Importe) VALUES ('0000123', 2, 6, 7, 'Vencido', 10)"));
        // With zero instalments no number is added; the period mark is replaced by the month and
        // year of the document date.
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, Cuotas, "
                          "Detalle, Importe) VALUES ('0000123', 2, 0, 'Cuota social <periodo>', 250.5)"));
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, "
                                     "Detalle, Importe) VALUES ('0000123', 2, 'estampcaba ', 40)"));
        // The only row of branch 0, used when the launch names no branch. It must not show up
        // among the lines of branch 2.
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, Cuotas, "
                                     "Detalle, Importe) VALUES ('0000123', 0, 0, 'Sede', 99)"));
    }
};

TEST_F(LanzarAuto, ComprobanteCompletoSeGraba)
{
    int adicionales = 0;
    s.VerAutoFacturaAdicionales = [&] { ++adicionales; };
    // The pieces are type, account with its branch after the at sign, date, concept and a last
    // flag, where 0 lets the document be saved and 1 holds the save back.
    configura(QStringLiteral("AUTOCptes|FC|0000123@2|01/06/2024|Abono de junio|0"));
    EXPECT_TRUE(gModoSilencioso);
    EXPECT_EQ(f.ListIndex, 0);
    EXPECT_FALSE(l.chkDatosImg);
    // The account is validated before the date, and the order of the list is part of the check.
    EXPECT_EQ(validados, (QStringList{QStringLiteral("CUENTA"), QStringLiteral("FECHA")}));
    EXPECT_EQ(adicionales, 1);
    EXPECT_EQ(l.tabSeleccionada, 2);
    ASSERT_EQ(grabados.size(), 1);
    const Grabado &g = grabados[0];
    EXPECT_EQ(g.tipo, QStringLiteral("FC"));
    EXPECT_EQ(g.encabezado.value(QStringLiteral("CUENTA")), QStringLiteral("0000123"));
    EXPECT_EQ(g.encabezado.value(QStringLiteral("SUCURSALCUENTA")), QStringLiteral("2"));
    EXPECT_EQ(g.encabezado.value(QStringLiteral("FECHA")), QStringLiteral("01/06/2024"));
    EXPECT_EQ(g.encabezado.value(QStringLiteral("CONCEPTO")), QStringLiteral("Abono de junio"));
    ASSERT_EQ(g.otros.size(), 5); // header row and four lines
    EXPECT_EQ(g.otros[1].mid(0, 3),
              (QStringList{QStringLiteral("Plan anual Cuota 3 de 12"), QStringLiteral("1500"), QString()}));
    // A list built from a number holds that many empty strings. The finished plan still takes up a
    // row, so the next line sits at index 3.
    EXPECT_EQ(g.otros[2], QStringList(ColOtroConcepto::Columnas)); // instalments passed: an empty row
    EXPECT_EQ(g.otros[3].mid(0, 3),
              (QStringList{QStringLiteral("Cuota social 6/2024"), QStringLiteral("250,5"), QString()}));
    // This detail gets its own treatment: the amount 40 is written in two columns and the last one
    // holds -1. The whole row is compared, which also proves that the columns between them stay
    // empty.
    EXPECT_EQ(g.otros[4],
              (QStringList{QStringLiteral("estampcaba "), QStringLiteral("40"), QStringLiteral("40"),
                           QString(), QString(), QString(), QStringLiteral("-1")}));
}

TEST_F(LanzarAuto, SinSucursalLasLineasDeLaCeroYSinGrabar)
{
    configura(QStringLiteral("AUTOCptes|fc|0000123|01/06/2024|Abono|1"));
    EXPECT_TRUE(campo(QStringLiteral("SucursalCuenta")).isEmpty());
    // One header row and the single line of branch 0. The lower-case type is accepted as well.
    ASSERT_EQ(g3.Rows(), 2);
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("Sede"));
    EXPECT_TRUE(grabados.isEmpty());

    // An account without lines: the header row only, the tab where it was; the save still runs.
    l.tabSeleccionada = -1;
    configura(QStringLiteral("AUTOCptes|FC|0000999|01/06/2024|Abono|False"));
    // The line left by the previous launch is gone, so the grid is emptied even when nothing
    // replaces it.
    EXPECT_EQ(g3.Rows(), 1);
    EXPECT_EQ(l.tabSeleccionada, -1);
    EXPECT_EQ(grabados.size(), 1);
}

TEST_F(LanzarAuto, TipoDesconocidoDejaLaSeleccionSinAviso)
{
    configura(QStringLiteral("AUTOCptes|ZZ|0000123@2|01/06/2024|Abono|1"));
    // Still the fixture's starting item: an unknown type does not stop the rest of the header from
    // being filled.
    EXPECT_EQ(f.ListIndex, 1);
    EXPECT_EQ(campo(QStringLiteral("CUENTA")), QStringLiteral("0000123"));

    // An empty account: nothing filled, read or saved, the silent mode stays on.
    f.txtfields = CamposEncabezado();
    // The last flag is 0, so it is the empty account and not the flag that prevents the save.
    configura(QStringLiteral("AUTOCptes|FC||01/06/2024|Abono|0"));
    EXPECT_TRUE(gModoSilencioso);
    EXPECT_TRUE(campo(QStringLiteral("CONCEPTO")).isEmpty());
    EXPECT_TRUE(grabados.isEmpty());
}

TEST_F(LanzarAuto, ValoresMalFormadosNoLlenanNiGraban)
{
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // The concept and the flag are missing. The message quotes the whole parameter, so the
        // operator can see what was received.
        configura(QStringLiteral("AUTOCptes|FC|0000123|01/06/2024"));
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("AUTOCptes|FC|0000123|01/06/2024")));
    }
    EXPECT_TRUE(campo(QStringLiteral("CUENTA")).isEmpty());
    EXPECT_TRUE(grabados.isEmpty());
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        configura(QStringLiteral("AUTOCptes|FC|0000123@dos|01/06/2024|Abono|0"));
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("\"dos\"")));
    }
    // The branch is checked before anything is written, so not even the valid account number
    // reaches the header.
    EXPECT_TRUE(campo(QStringLiteral("CUENTA")).isEmpty());
    EXPECT_TRUE(grabados.isEmpty());

    // A line without its amount stops that document before its save.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, Detalle) "
                                 "VALUES ('0000123', 2, 'Sin importe')"));
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // The amount is null, so the document stops while its lines are being built, with a
        // message naming the account and the detail. The closing bar does no harm to the reading
        // of the parameter.
        configura(QStringLiteral("AUTOCptes|FC|0000123@2|01/06/2024|Abono|0|"));
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("0000123")));
        EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("Sin importe")));
    }
    EXPECT_TRUE(grabados.isEmpty());
}

TEST_F(LanzarAuto, UnaGrabacionFallidaLlegaAlManejadorDeLaCarga)
{
    grabarFalla = true;
    // The launch does not swallow a failed save; the error travels up to whoever started it.
    EXPECT_THROW(configura(QStringLiteral("AUTOCptes|FC|0000123@2|01/06/2024|Abono|0")), ErrorVB);
    EXPECT_EQ(grabados.size(), 1);
}

// ---- Documents named at start-up ----------------------------------------------------------------

TEST_F(Lanzar, PedidoPreparadoConPendientesYLotes)
{
    // A1 has 5 pending and A2 has none. A3 has no row at all, which is not the same as zero: its
    // line stays in the grid.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, DESCRIPCION, "
                                 "CANTIDADAFACTURAR) VALUES ('NP', '000100000010A', 'A1', 'uno', 5)"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, DESCRIPCION, "
                                 "CANTIDADAFACTURAR) VALUES ('NP', '000100000010A', 'A2', 'dos', 0)"));
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO MV_PREPARACION (idpreparacion, fecha_finalizacion) VALUES (1, '2024-06-01')"));
    // Without a finishing date this preparation is still open, so its lot XL7 must not reach the
    // grid.
    ejecutar(*db, QStringLiteral("INSERT INTO MV_PREPARACION (idpreparacion) VALUES (2)"));
    // The article is stored in lower case while the loaded line says A1; the two still have to
    // match.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, idpreparacion, "
                      "nrolote, nroserie) VALUES ('NP', '000100000010A', 'a1', 1, 'XL1', NULL)"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, idpreparacion, "
                      "nrolote) VALUES ('NP', '000100000010A', 'A3', 1, 'XL9')"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, idpreparacion, "
                      "nrolote) VALUES ('NP', '000100000010A', 'A3', 2, 'XL7')"));
    lineasCarga = {{QStringLiteral("A1"), QStringLiteral("L0")},
                   {QStringLiteral("A2"), QString()},
                   {QStringLiteral("A3"), QString()}};
    lblTCDelEncabezado = QStringLiteral("np");
    f.mFacturaNPPreparadas = true;
    f.mModificacionPedidos = true;
    CpteLineaComando c =
        CpteDeLinea(QStringLiteral("@TC=NP|@Sucursal=0001|@Numero=00000010|@Letra=A|@Cliente=120|"));
    ASSERT_TRUE(c.mCpteEnLineaComando);
    Lanzamiento(f, l, s).CpteEnLineaComando(c);

    EXPECT_EQ(campo(QStringLiteral("CUENTA")), QStringLiteral("120"));
    ASSERT_EQ(cargas.size(), 1);
    EXPECT_EQ(cargas[0].SucNroLetra, QStringLiteral("000100000010A"));
    EXPECT_TRUE(cargas[0].esModificacion);
    EXPECT_TRUE(cargas[0].LrcsCpte);
    EXPECT_EQ(encabezados, 1);
    ASSERT_EQ(g2.Rows(), 3); // A2 had nothing pending
    // The pending quantity replaces the 9 written by the loader.
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("5"));
    // The loaded L0 is kept and the prepared lot XL1 is appended without its first character,
    // whereas the empty cell of A3 takes XL9 whole.
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::NroLote), QStringLiteral("L0L1"));
    EXPECT_EQ(g2.TextMatrix(2, ColArticulo::Codigo), QStringLiteral("A3"));
    EXPECT_EQ(g2.TextMatrix(2, ColArticulo::NroLote),
              QStringLiteral("XL9")); // unfinished preparation left out
    EXPECT_TRUE(f.mDetalleBloqueado);
    EXPECT_TRUE(cantidadesDeOrigen);
    // The stored header gave "np"; the applied type ends up in upper case.
    EXPECT_EQ(f.lblTC, QStringLiteral("NP"));
    EXPECT_EQ(campo(QStringLiteral("AP_NUMERO")), QStringLiteral("00000010"));
}

TEST_F(Lanzar, PedidoSinPreparacionMuestraElStockYCuentaRechazadaNoCarga)
{
    lineasCarga = {{QStringLiteral("A1"), QString()}};
    f.mNoFacturaSinStock = true;
    f.txtfields[std::size_t(f.IndiceCampo(QStringLiteral("IdDeposito")))].Text = QStringLiteral("D1");
    QStringList consultas;
    s.ControlStock = [&](const QString &dep, const QString &art, const QString &) {
        consultas << dep + u'|' + art.trimmed();
        return 7.5;
    };
    const CpteLineaComando c =
        CpteDeLinea(QStringLiteral("@TC=NP|@Sucursal=0001|@Numero=00000010|@Letra=A|@Cliente=120|"));
    Lanzamiento(f, l, s).CpteEnLineaComando(c);
    EXPECT_EQ(consultas, QStringList{QStringLiteral("D1|A1")});
    // The figure 7.5 is written with a decimal comma, as the other grid amounts are.
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::StockDisponible), QStringLiteral("7,5"));
    EXPECT_FALSE(f.mDetalleBloqueado);

    rechazados << QStringLiteral("CUENTA");
    // The first launch recorded a load, so the list is emptied to show that a rejected account
    // stops the second one before loading.
    cargas.clear();
    Lanzamiento(f, l, s).CpteEnLineaComando(c);
    EXPECT_TRUE(cargas.isEmpty());
}

TEST_F(Lanzar, ComprobanteAplicadoViajeYDescuentoFinanciero)
{
    Lanzamiento la(f, l, s);
    // After the colon come the branch 0001, the number 00012345, the letter A and, at the end, the
    // type FC.
    la.CpteAplicadoAlInicio(QStringLiteral("CPTE_AP:000100012345AFC"), QString(), QStringLiteral("120"));
    EXPECT_EQ(f.lblTC, QStringLiteral("FC"));
    EXPECT_EQ(campo(QStringLiteral("AP_SUCURSAL")) + u'-' + campo(QStringLiteral("AP_NUMERO")) + u'-' +
                  campo(QStringLiteral("AP_LETRA")),
              QStringLiteral("0001-00012345-A"));
    // Through the launch parameter the account passed in is not written to the header; through the
    // command line, below, it is, and without being validated.
    EXPECT_TRUE(campo(QStringLiteral("CUENTA")).isEmpty());
    ASSERT_EQ(cargas.size(), 1);
    EXPECT_EQ(cargas[0].TC, QStringLiteral("FC"));
    EXPECT_TRUE(cargas[0].ConvertirMoneda);
    EXPECT_FALSE(cargas[0].Inicializar);

    la.CpteAplicadoAlInicio(QString(), QStringLiteral("@TC=RM|@CPTE_AP:000100012345ARM|@Cliente=120|"),
                            QStringLiteral("120"));
    EXPECT_EQ(campo(QStringLiteral("CUENTA")), QStringLiteral("120"));
    // The type at the end of the key is split off, leaving the thirteen characters the loader
    // expects.
    EXPECT_EQ(cargas.value(1).SucNroLetra, QStringLiteral("000100012345A"));
    EXPECT_EQ(cargas.value(1).TC, QStringLiteral("RM"));
    EXPECT_TRUE(validados.isEmpty());

    la.ViajeAlInicio(QStringLiteral("@VIAJE=0001000000027R|@TC=FC|"));
    EXPECT_EQ(l.mViaje, QStringLiteral("0001000000027R"));
    // A line that names no trip clears the one kept from the previous call.
    la.ViajeAlInicio(QStringLiteral("@TC=FC|"));
    EXPECT_TRUE(l.mViaje.isEmpty());

    QStringList comprometidos;
    s.ComprometeTxtEdit2 = [&](const QString &campo, const QString &texto) {
        comprometidos << campo + u'=' + texto;
    };
    CpteLineaComando c;
    c.descuentoFinanciero = true;
    c.cliente = QStringLiteral("120");
    c.importeAplicar = Moneda::desdeTexto(QStringLiteral("150"));
    la.DescuentoFinanciero(c);
    // The article is committed before its amount, and the order of the two edits is checked. A
    // rejected account commits neither.
    EXPECT_EQ(comprometidos, (QStringList{QStringLiteral("IdArticulo=*"), QStringLiteral("ArtImporte=150")}));
    rechazados << QStringLiteral("CUENTA");
    comprometidos.clear();
    la.DescuentoFinanciero(c);
    EXPECT_TRUE(comprometidos.isEmpty());
}

TEST_F(Lanzar, ClavesMalFormadasSeAvisanYNoCargan)
{
    struct Caso {
        const char *parametro, *linea, *nombrado;
    };
    // The first key lacks its closing bar and the other two lack the colon after the name. The
    // last member is the text that the warning must quote.
    const Caso casos[] = {
        {"", "@TC=RM|@CPTE_AP:0001000012345ARM", "@CPTE_AP:0001000012345ARM"},
        {"", "@TC=RM|@CPTE_AP0001000012345ARM|", "@CPTE_AP0001000012345ARM"},
        {"CPTE_AP0001000012345AFC", "", "CPTE_AP0001000012345AFC"},
    };
    for (const Caso &c : casos) {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        Lanzamiento(f, l, s).CpteAplicadoAlInicio(QLatin1String(c.parametro), QLatin1String(c.linea),
                                                  QStringLiteral("120"));
        ASSERT_EQ(dialogos->vistos().size(), 1) << c.linea;
        EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QLatin1String(c.nombrado)))
            << dialogos->vistos()[0].texto.toStdString();
    }
    EXPECT_TRUE(cargas.isEmpty());
    // The account was passed in each time, yet a malformed key leaves the header untouched.
    EXPECT_TRUE(campo(QStringLiteral("CUENTA")).isEmpty());

    // One trip lacks the closing bar, the other the equals sign.
    for (const char *linea : {"@VIAJE=0001000000027R", "@VIAJE0001000000027R|"}) {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // A value set beforehand shows that a malformed trip clears the field and does not merely
        // leave it empty.
        l.mViaje = QStringLiteral("x");
        Lanzamiento(f, l, s).ViajeAlInicio(QLatin1String(linea));
        EXPECT_TRUE(l.mViaje.isEmpty());
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("@VIAJE")));
    }
}

} // namespace
