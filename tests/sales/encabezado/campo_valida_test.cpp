// The field validation of the sales form: the frame (company VAT condition, mandatory fields, the
// dispatch table, the common end, the error exit, nested calls, run-time failures) and the header
// re-check (electronic point of sale and letter, imputation account, price class, CUIT, seller), on
// the engine of this run.
#include "sales/encabezado/campo_valida.h"

#include "db/modglobal_sesion.h"
#include "document/grilla/grilla_flex.h"
#include "platform/errorvb.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/textos_prueba.h"
#include "util/texto_guardable.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// Title expected on the refusal boxes of the validation. The electronic point of sale question
// uses "ATENCION" instead.
const QString Titulo = QStringLiteral("Aviso al operador");

using prueba::lista;

// Stands in for the pricing of the lines: it counts the requests to total the articles and
// computes nothing, so a test can tell that the validation asked for it.
struct PreciosNulos : PreciosLineasVentas {
    int llamadas = 0;
    void TotalizarDetalleArticulos(bool, int, const QString &) override { ++llamadas; }
};

// Counts the header re-checks the frame runs.
class ValidacionContada : public ValidacionCampos {
public:
    using ValidacionCampos::ValidacionCampos;
    int recheques = 0;
    void CampoValida2(ControlValidado &Texto, const QString &CondicionIVACliente) override
    {
        // Counted before delegating, so a re-check that ends in a refusal is counted too. The real
        // re-check still runs.
        ++recheques;
        ValidacionCampos::CampoValida2(Texto, CondicionIVACliente);
    }
};

// A sales form state, the validation under test and its replaceable services, over the schema of
// this run. Tests leave a field through valida(), or build a loose control for the line editors,
// and then read f.mHayError and the dialogs seen.
class Validacion : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base goes first because usuario(), at the end of this method, already writes to the
        // database.
        prueba::ConEsquema::SetUp();
        // These are globals that outlive a test, so they are set again each time; ClaseDePrecio,
        // for one, changes the logged user.
        gEsCpteElectronico = false;
        ModGlobal::gUsuarioLogeado = QStringLiteral("ana");
        auto p = std::make_unique<PreciosNulos>();
        // The raw pointer is kept to read the counter, since ownership moves to fijarPreciosLineas
        // on the next line. That call hands back the previous object, which TearDown puts in place
        // again.
        precios = p.get();
        preciosAnteriores = fijarPreciosLineas(std::move(p));
        // The order matters: tests choose by position with SeleccionaTC, 0 for the invoice, 1 for
        // the credit note and 2 for the ticket.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC")),
                   ItemTC(QStringLiteral("Ticket"), QStringLiteral("TK"))};
        f.ListIndex = 0;
        // A key that a test has not set reads as one blank, not as an empty string. The lookup
        // happens at call time, so a test may add to ajustes after SetUp.
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        v.servicios.VerRelacion = [this] { ++relaciones; };
        // The logged user starts with a row whose class list is NULL, which ClaseDePrecio shows to
        // mean no restriction.
        usuario(QStringLiteral("ana"), QString());
    }
    void TearDown() override
    {
        // Restores the pricing that was in place, so the counter does not leak into other tests.
        // The pointer precios must not be used after this.
        fijarPreciosLineas(std::move(preciosAnteriores));
        prueba::ConEsquema::TearDown();
    }
    void usuario(const QString &nombre, const QString &clases)
    {
        // The old row is deleted first so that a test can call this repeatedly for the same user
        // with another class list.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_USUARIOS WHERE NOMBRE = '%1'").arg(nombre));
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, clasepusa) VALUES ('%1', 'VADOZA', %2)")
                .arg(nombre, clases.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + clases + u'\''));
    }
    QString &texto(const char *dataField) { return f.txtfields.at(std::size_t(indice(dataField))).Text; }
    int indice(const char *dataField) { return f.IndiceCampo(QString::fromLatin1(dataField)); }
    // The operator leaves a header field with this text.
    void valida(const char *dataField, const QString &t)
    {
        // The text goes into the form before the control is built over the same field, so the
        // validation and the form state see one value. Any replacement the validation makes can be
        // read back with texto().
        texto(dataField) = t;
        CampoTxtfields campo(f, indice(dataField));
        v.CampoValida(campo);
    }

    EstadoVentas f;
    bool carga = false;
    // Built from f and carga, so both must stay declared above it. Tests flip carga later and the
    // validation sees the change.
    ValidacionContada v{f, carga};
    QHash<QString, QString> ajustes;
    // Times the validation asked for the related data to be shown, through servicios.VerRelacion.
    int relaciones = 0;
    PreciosNulos *precios = nullptr;
    std::unique_ptr<PreciosLineasVentas> preciosAnteriores;
    DialogosDePrueba dialogos;
};

TEST_F(Validacion, SinCondicionIvaDeLaEmpresaNingunControlPasa)
{
    v.mCondIvaEmpresa.clear();
    const QString mensaje =
        QStringLiteral("No se ha Informado la Condición de Iva de la empresa, no podrá continuar. "
                       "Infórmela en la configuración y vuelva a intentarlo!!!");
    // One control of each kind: line editor, delivery box and header field. The missing company
    // condition must stop them all, whatever their own rules are.
    ControlSuelto cantidad(QStringLiteral("txtEdit2"), QStringLiteral("Cantidad"), QStringLiteral("3"));
    ControlSuelto reparto(QStringLiteral("txtReparto"), QStringLiteral("IDREPARTO"), QStringLiteral("5"));
    CampoTxtfields telefono(f, indice("TELEFONO"));
    for (ControlValidado *c : std::initializer_list<ControlValidado *>{&cantidad, &reparto, &telefono}) {
        dialogos->responder(vbOK);
        v.CampoValida(*c);
        EXPECT_TRUE(f.mHayError) << c->Name().toStdString();
        EXPECT_EQ(dialogos->ultimo().texto, mensaje);
        EXPECT_EQ(dialogos->ultimo().titulo, Titulo);
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    }
    // The header field would normally reach the re-check, so zero shows that the refusal comes
    // earlier.
    EXPECT_EQ(v.recheques, 0);
}

// A NUL typed or pasted into any text is refused at the field, header box or line editor alike.
TEST_F(Validacion, TextoConCaracterNuloSeRechazaEnElCampo)
{
    // The NUL is in the middle, with text after it: the string has 10 characters, and code that
    // stopped at the NUL would see just "Juan".
    const QString nulo = QStringLiteral("Juan") + QChar(u'\0') + QStringLiteral("Perez");
    ControlSuelto descripcion(QStringLiteral("txtEdit2"), QStringLiteral("Descripcion"), nulo);
    CampoTxtfields nombre(f, indice("Nombre"));
    // Written directly because the control was built by hand; the loop calls CampoValida on it
    // without going through valida().
    texto("Nombre") = nulo;
    for (ControlValidado *c : std::initializer_list<ControlValidado *>{&descripcion, &nombre}) {
        dialogos->responder(vbOK);
        v.CampoValida(*c);
        EXPECT_TRUE(f.mHayError) << c->Name().toStdString();
        EXPECT_EQ(dialogos->ultimo().texto, ModGlobal::MensajeCaracterDeControl);
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    }
    // The same text without it passes, and so does one with a tab.
    valida("Nombre", QStringLiteral("Juan Perez"));
    EXPECT_FALSE(f.mHayError);
    valida("Nombre", QStringLiteral("Juan\tPerez"));
    EXPECT_FALSE(f.mHayError);
}

// Every box of the header refuses a NUL and the other control characters alike, before any check
// of its own.
TEST_F(Validacion, CadaCajaDelEncabezadoRechazaLosCaracteresDeControl)
{
    // Both control ranges are sampled: 0x00, 0x01 and 0x1b from the low one, 0x7f, and 0x85 from
    // the one above ASCII.
    const QChar controles[] = {QChar(u'\0'), QChar(u'\x01'), QChar(u'\x1b'), QChar(u'\x7f'), QChar(u'\x85')};
    for (std::size_t i = 0; i < f.txtfields.size(); ++i) {
        const QString dataField = f.txtfields[i].DataField;
        SCOPED_TRACE(dataField.toStdString());
        for (const QChar c : controles) {
            const QString anterior = f.txtfields[i].Text;
            // The control character goes last, after a plain digit. Qt treats 0x85 as white space,
            // so trimming the text before the check would let "1" through; the check has to look
            // at the raw text.
            f.txtfields[i].Text = QStringLiteral("1") + c;
            CampoTxtfields caja(f, int(i));
            dialogos->responder(vbOK);
            v.CampoValida(caja);
            EXPECT_TRUE(f.mHayError) << int(c.unicode());
            EXPECT_EQ(dialogos->ultimo().texto, ModGlobal::MensajeCaracterDeControl) << int(c.unicode());
            // The box gets its own text back, so that a refused value does not influence the boxes
            // validated after it.
            f.txtfields[i].Text = anterior;
        }
    }
    EXPECT_EQ(v.recheques, 0);
}

TEST_F(Validacion, ObligatoriosSonLosDoceYSoloEnLaValidacionFinal)
{
    // This list is the expectation itself: adding or removing a mandatory field means changing it
    // here as well.
    const QStringList doce =
        lista({"CUENTA", "SUCURSAL", "NUMERO", "LETRA", "Nombre", "DOMICILIO", "LOCALIDAD", "CONDICIONIVA",
               "DOCUMENTOTIPO", "IDCOND_CPRA_VTA", "CLASEPR", "IdMotivoVta"});
    // The header names come from the form's own table, so a field added there is checked too and
    // expected to be optional unless it is listed above. The names appended below belong to the
    // line editors and the delivery box.
    QStringList campos;
    for (const CampoEncabezado &c : CamposEncabezado())
        campos << c.DataField;
    campos << lista({"IdListaPrecioArticulo",
                     "IdDepositoArt",
                     "IdUnidad",
                     "Ud_Pr",
                     "IdUnidadEquiv",
                     "IdArticulo",
                     "Cantidad",
                     "PorcDtoArticulo",
                     "ArtImporte",
                     "Importe_Ud",
                     "Impuestos",
                     "ITC",
                     "Largo",
                     "Espesor",
                     "Ancho",
                     "IDTAREA",
                     "HORASESTIMADAS",
                     "VALORHORA",
                     "OCDESCRIPCION",
                     "OCIMPORTESINIVA",
                     "OCIMPORTE",
                     "Descripcion",
                     "ImporteLista",
                     "CantidadEquiv",
                     "ProcDtoArticuloRenglon",
                     "Total",
                     "TotalFinal",
                     "TasaIVA",
                     "porcentaje_cantidad",
                     "IDREPARTO"});
    for (const QString &c : campos)
        EXPECT_EQ(EsCampoObligatorio(c), doce.contains(c)) << c.toStdString();

    // Outside the final pass an empty mandatory field is let through, so the operator can move
    // around the form.
    valida("Nombre", QString());
    EXPECT_FALSE(f.mHayError);
    f.mValidacionFinal = true;
    dialogos->responder(vbOK);
    // Two blanks count as empty in the final pass.
    valida("Nombre", QStringLiteral("  "));
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Se debe informar el Campo: Nombre"));
    // The phone is not one of the twelve, so it may stay empty even in the final pass. The call
    // also shows that an accepted field clears the flag left by the refusal before it.
    valida("TELEFONO", QString());
    EXPECT_FALSE(f.mHayError);
}

// Where a refusal is shown depends on how the value arrived. Typed with the barcode box ticked it
// goes to a dialog and the line, typed without it to the dialog, and loaded by program to the line
// for an article field or to the flag alone for others.
TEST_F(Validacion, SalidaDeErrorConMensajeEnLaLinea)
{
    GrillaFlex grilla;
    grilla.setCols(40);
    grilla.setRows(3);
    // Row 2 is the current line and receives the message in column 1, although the current column
    // is 5.
    grilla.setRow(2);
    grilla.setCol(5);
    v.MSFlexGrid2 = &grilla;
    // The dispatch goes by number: 15 is reached from IdUnidad and 1 from CODIGOPOSTAL. These
    // branches refuse at once, which leaves the error exit as the thing under test.
    v.registrarRama(15, [](LlamadaCampo &c) { c.rechazar(QStringLiteral("Unidad inexistente")); });
    v.registrarRama(1, [](LlamadaCampo &c) { c.rechazar(QStringLiteral("Codigo postal inexistente")); });
    ControlSuelto unidad(QStringLiteral("txtEdit2"), QStringLiteral("IdUnidad"), QStringLiteral("XX"));

    // Typed with "Cod.Barra" ticked: the box and the line.
    v.ChkCodigoBarra = 1;
    dialogos->responder(vbOK);
    v.CampoValida(unidad);
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Unidad inexistente"));
    EXPECT_EQ(grilla.TextMatrix(2, 1), QStringLiteral("Unidad inexistente"));
    EXPECT_TRUE(grilla.CellFontBold());

    // Typed without it: only the box.
    v.ChkCodigoBarra = 0;
    // Without clearing the cell, the message from the previous step would still be there and the
    // check below would fail.
    grilla.setTextMatrix(2, 1, QString());
    dialogos->responder(vbOK);
    v.CampoValida(unidad);
    EXPECT_TRUE(grilla.TextMatrix(2, 1).isEmpty());

    // Lines by program: the line, no box; another DataField only the flag.
    carga = true;
    // No answer is queued from here on, and the count taken now must be the same at the end, since
    // a load by program opens no box.
    const int vistos = int(dialogos->vistos().size());
    v.CampoValida(unidad);
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(grilla.TextMatrix(2, 1), QStringLiteral("Unidad inexistente"));
    // A known text in the cell shows that the refused header field leaves the line alone.
    grilla.setTextMatrix(2, 1, QStringLiteral("Tornillo"));
    valida("CODIGOPOSTAL", QStringLiteral("9999"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(grilla.TextMatrix(2, 1), QStringLiteral("Tornillo"));
    EXPECT_EQ(int(dialogos->vistos().size()), vistos);
}

TEST_F(Validacion, FinComunSegunElControl)
{
    // A field with a Tag triggers the display of its relation at the common end; Nombre has none
    // and gives 0 in the second case.
    f.txtfields.at(std::size_t(indice("TELEFONO"))).Tag = QStringLiteral("TA_TELEFONOS");
    struct Caso {
        const char *nombre;
        bool encabezado;
        // The tag column is used by the loose controls alone. Header cases take the Tag of the
        // form field, which is why the phone expects one relation although its tag here is empty.
        const char *dataField, *tag;
        bool validacionFinal;
        int recheques, relaciones;
    } casos[] = {
        {"telefono con tag", true, "TELEFONO", "", false, 1, 1},
        {"nombre sin tag", true, "Nombre", "", false, 1, 0},
        {"telefono en la validacion final", true, "TELEFONO", "", true, 1, 0},
        {"editor de articulos", false, "Descripcion", "V_MA_ARTICULOS", false, 0, 1},
        {"reparto", false, "IDREPARTO", "", false, 0, 0},
    };
    for (const Caso &k : casos) {
        // Both counters restart so that each case is measured by itself.
        v.recheques = relaciones = 0;
        f.mValidacionFinal = k.validacionFinal;
        if (k.encabezado) {
            valida(k.dataField, QStringLiteral("x"));
        } else {
            // The first letter of the DataField picks the control name: "Descripcion" goes to
            // txtEdit2 and "IDREPARTO" to txtReparto.
            ControlSuelto c(QString::fromLatin1(k.dataField[0] == 'D' ? "txtEdit2" : "txtReparto"),
                            QString::fromLatin1(k.dataField), QStringLiteral("x"),
                            QString::fromLatin1(k.tag));
            v.CampoValida(c);
        }
        EXPECT_FALSE(f.mHayError) << k.nombre;
        // The re-check belongs to header fields: it runs for them in the final pass too, but not
        // for the editor or the delivery box.
        EXPECT_EQ(v.recheques, k.recheques) << k.nombre;
        EXPECT_EQ(relaciones, k.relaciones) << k.nombre;
    }
}

TEST_F(Validacion, ControlDeCodigoEnTablaCortaLaLlamada)
{
    // Codes are stored padded on the left to four characters, so the lookup has to turn the typed
    // "3 " into "   3".
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   3', 'Central')"));
    QStringList visto;
    // ValidaCodigoTablaCampo comes back just when the code exists, leaving the row found in
    // LrcsTemp. That is why the branch reads the description without testing for an empty result.
    v.registrarRama(14, [&](LlamadaCampo &c) {
        c.ValidaCodigoTablaCampo();
        visto << c.valores.ValorCampo + u'|' + v.Tag + u'|' +
                     c.valores.LrcsTemp->Fields(QStringLiteral("DESCRIPCION")).Value().texto();
    });
    // The editor's own text, untrimmed, against the table of its Tag.
    ControlSuelto deposito(QStringLiteral("txtEdit2"), QStringLiteral("IdDepositoArt"), QStringLiteral("3 "),
                           QStringLiteral("V_TA_DEPOSITO"));
    v.CampoValida(deposito);
    EXPECT_FALSE(f.mHayError) << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(visto, lista({"3 |V_TA_DEPOSITO|Central"}));
    // A code that is found also leaves its description as the tooltip of the control.
    EXPECT_EQ(deposito.ToolTipText, QStringLiteral("Central"));

    // A missing code refuses and the branch does not resume.
    deposito.texto = QStringLiteral("9");
    dialogos->responder(vbOK);
    v.CampoValida(deposito);
    EXPECT_TRUE(f.mHayError);
    // Still one entry: the refusal left the branch inside ValidaCodigoTablaCampo, so the append
    // after it did not run.
    EXPECT_EQ(visto.size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, Titulo);
    EXPECT_FALSE(dialogos->ultimo().texto.isEmpty());
}

TEST_F(Validacion, LlamadaAnidadaNoTocaLosValoresDeLaExterna)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, NOMBRE) VALUES ('   1', 'Juan')"));
    QString dataFieldDespues, valorDespues;
    bool errorInterno = false;
    // While the payment condition is being validated, this branch validates the seller as well.
    // The inner call fails because seller 7 does not exist, and the outer call must still hold its
    // own DataField and value.
    v.registrarRama(18, [&](LlamadaCampo &c) {
        texto("IdVendedor") = QStringLiteral("7");
        CampoTxtfields vendedor(f, indice("IdVendedor"));
        dialogos->responder(vbOK);
        v.CampoValida(vendedor);
        errorInterno = f.mHayError;
        dataFieldDespues = c.valores.DataField;
        valorDespues = c.valores.ValorCampo;
        // The flag is shared by both calls, so the inner refusal is cleared here; otherwise the
        // outer field would end up refused by it.
        f.mHayError = false;
    });
    valida("IDCOND_CPRA_VTA", QStringLiteral(" 2 "));
    EXPECT_TRUE(errorInterno);
    EXPECT_EQ(dataFieldDespues, QStringLiteral("IDCOND_CPRA_VTA"));
    // Header values reach the branch trimmed, " 2 " as "2", unlike the editor text in the deposit
    // test, which keeps its blank.
    EXPECT_EQ(valorDespues, QStringLiteral("2"));
    EXPECT_FALSE(f.mHayError);
}

TEST_F(Validacion, FallaEnTiempoDeEjecucionRechaza)
{
    // Branch 24 is the one CANTIDAD reaches. The exception stands for a failure in the middle of a
    // check, not for a refusal by rule.
    v.registrarRama(24, [](LlamadaCampo &) { throw ErrorVB(9, QStringLiteral("Subindice fuera de rango")); });
    ControlSuelto cantidad(QStringLiteral("txtEdit2"), QStringLiteral("CANTIDAD"), QStringLiteral("1"));
    // In a load by program nobody can answer, so the failure sets the flag without a box. The same
    // failure while typing, below, shows its text and lets the operator choose.
    carga = true;
    v.CampoValida(cantidad);
    EXPECT_TRUE(f.mHayError);
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    carga = false;
    dialogos->responder(vbAbort);
    v.CampoValida(cantidad);
    EXPECT_TRUE(f.mHayError);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("Subindice fuera de rango")));

    // Ignore goes on with the common end: the value stands.
    dialogos->responder(vbIgnore);
    v.CampoValida(cantidad);
    EXPECT_FALSE(f.mHayError);
}

TEST_F(Validacion, SucursalElectronica)
{
    // Marks point of sale 0005 as electronic. The lambda in SetUp finds this key when the
    // validation asks for it.
    ajustes.insert(QStringLiteral("PV_EFACTURA2"), QStringLiteral("0005"));
    const QString aviso = QStringLiteral("La sucursal 0005 Esta configurado para factura electronica ");

    // Answers are used in the order queued: No to the question, then OK to the notice that the
    // field is refused.
    dialogos->responder(vbNo);
    dialogos->responder(vbOK);
    valida("SUCURSAL", QStringLiteral("0005"));
    EXPECT_TRUE(f.mHayError);
    ASSERT_EQ(dialogos->vistos().size(), 2);
    const DialogoVisto pregunta = dialogos->vistos().at(0);
    EXPECT_EQ(pregunta.titulo, QStringLiteral("ATENCION"));
    EXPECT_EQ(pregunta.botones, vbYesNo);
    EXPECT_EQ(pregunta.icono, vbCritical);
    EXPECT_EQ(pregunta.texto,
              aviso + QStringLiteral("\r\nLAS FACTURAS ELECTRONICAS NO DEBERIAN MODIFICARSE, SI "
                                     "CONTINUA QUEDARA REGISTRADO EL CAMBIO\r\n-CONTINUA?"));
    EXPECT_EQ(dialogos->ultimo().texto, aviso);
    // Answering No records nothing, so the single row found further down comes from the Yes.
    EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).isEmpty());

    // Yes: accepted and recorded.
    texto("NUMERO") = QStringLiteral("00000012");
    texto("LETRA") = QStringLiteral("A");
    dialogos->responder(vbYes);
    valida("SUCURSAL", QStringLiteral("0005"));
    EXPECT_FALSE(f.mHayError);
    const auto acciones = filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES"));
    ASSERT_EQ(acciones.size(), 1);
    EXPECT_EQ(acciones[0].value(QStringLiteral("TC")).texto(), QStringLiteral("FC"));
    EXPECT_EQ(acciones[0].value(QStringLiteral("IDCOMPROBANTE")).texto(), QStringLiteral("000500000012A"));
    EXPECT_TRUE(acciones[0].value(QStringLiteral("SYSTEMUSER")).texto().contains(QStringLiteral("SUCURSAL")));
    EXPECT_TRUE(acciones[0].value(QStringLiteral("SYSTEMUSER")).texto().contains(QStringLiteral("ana")));

    // A ticket, or the electronic mode: nothing asked.
    f.SeleccionaTC(2);
    valida("SUCURSAL", QStringLiteral("0005"));
    EXPECT_FALSE(f.mHayError);
    f.SeleccionaTC(0);
    v.mModoElectronico = true;
    valida("SUCURSAL", QStringLiteral("0005"));
    EXPECT_FALSE(f.mHayError);
    // Two boxes from the No and one from the Yes make 3, so the ticket and the electronic mode
    // added none.
    EXPECT_EQ(dialogos->vistos().size(), 3);
}

TEST_F(Validacion, LetraDeComprobanteElectronicoGuardado)
{
    // The key is point of sale, number and letter: 0003, 00000007 and B. The boxes below are
    // filled to form the same key, so that validating the letter finds this stored invoice.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante) VALUES ('FC', "
                                 "'000300000007B')"));
    texto("SUCURSAL") = QStringLiteral("0003");
    texto("NUMERO") = QStringLiteral("00000007");
    valida("LETRA", QStringLiteral("B"));
    EXPECT_FALSE(f.mHayError); // outside the mode that changes stored invoices nothing is asked
    f.mModificacionFacturas = true;
    // As with the point of sale, a No needs a second answer for the refusal box, while the Yes
    // below needs just one.
    dialogos->responder(vbNo);
    dialogos->responder(vbOK);
    valida("LETRA", QStringLiteral("B"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Los comprobantes electronicos no se pueden modificar!"));
    dialogos->responder(vbYes);
    valida("LETRA", QStringLiteral("B"));
    EXPECT_FALSE(f.mHayError);
    // Two answers were given but there is one row: the No left no trace and the Yes was recorded.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).size(), 1);
}

TEST_F(Validacion, CuentaDeImputacion)
{
    // One account for each outcome: a valid one with an optional code, a title, a customer
    // account, a means of payment and one reserved for the user.
    for (const char *sql :
         {"INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, CodigoOpcional) VALUES ('1.1.01', 'Caja "
          "chica', 0, "
          "'CC')",
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('1.1', 'Activo', 1)",
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, TipoVista) VALUES ('1.3', 'Clientes', 0, "
          "'CL')",
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, MedioDePago) VALUES ('1.4', 'Valores', 0, "
          "'EF')",
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('9.9', 'Reservada', 1)"})
        ejecutar(*db, QString::fromLatin1(sql));
    // Account 9.9 is also a title, yet the expected message is that it is reserved, so the user's
    // permission is checked before the test for titles.
    v.servicios.CuentaHabilitadaUsuario = [](const QString &usuario, const QString &cuenta) {
        return !(usuario == QStringLiteral("ana") && cuenta == QStringLiteral("9.9"));
    };
    struct Caso {
        const char *valor, *mensaje, *textoFinal;
    } casos[] = {
        {"CC", "", "1.1.01"},
        {"9.9", "La Cuenta: 9.9 está reservada.", "9.9"},
        {"1.1", "Codigo de Cuenta no Imputable", "1.1"},
        {"1.3",
         "Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser de un Cliente, Proveedor o "
         "de Bancos",
         "1.3"},
        {"1.4",
         "Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser utilizada como medios de "
         "pago",
         "1.4"},
        {"1' OR '1'='1", "Codigo de Cuenta Inexistente ", "1' OR '1'='1"},
    };
    for (const Caso &k : casos) {
        // Decoded as UTF-8 because one message carries an accent, while the codes in the other
        // columns are plain ASCII.
        const QString mensaje = QString::fromUtf8(k.mensaje);
        if (!mensaje.isEmpty())
            dialogos->responder(vbOK);
        v.LblImputacion.clear();
        valida("CodigoImputacion", QString::fromLatin1(k.valor));
        EXPECT_EQ(f.mHayError, !mensaje.isEmpty()) << k.valor;
        if (!mensaje.isEmpty()) {
            EXPECT_EQ(dialogos->ultimo().texto, mensaje) << k.valor;
        }
        EXPECT_EQ(texto("CodigoImputacion"), QString::fromLatin1(k.textoFinal)) << k.valor;
    }
    // The label was cleared for every case and the last ones were refused, so the valid code is
    // entered once more to see the account's description.
    valida("CodigoImputacion", QStringLiteral("CC"));
    EXPECT_EQ(v.LblImputacion, QStringLiteral("Caja chica"));
}

TEST_F(Validacion, ClaseDePrecio)
{
    // Only classes 1 to 3 get a name, so 4 is within the range but does not exist. The blanks
    // around the stored names must be gone in the label: " Clase 2 " is shown as "Clase 2".
    for (const char *c : {"1", "2", "3"})
        ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                                     "'NOM_PCLASE%1', ' Clase %1 ')")
                          .arg(QLatin1String(c)));
    // A null class list means no restriction, but a user without a row, "nadie", is refused. With
    // "1,3" the class 2 is refused although its label is already filled, since the name is set
    // before the permission is checked. "1, 2" shows that a blank after the comma is tolerated,
    // and "nan" and "-inf" must fail the range check even though they can be read as numbers.
    struct Caso {
        const char *usuario, *clases, *valor, *mensaje, *etiqueta;
    } casos[] = {
        {"ana", nullptr, "9",
         "La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo", ""},
        {"ana", nullptr, "2", "", "Clase 2"},
        {"ana", nullptr, "nan",
         "La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo", ""},
        {"ana", nullptr, " -inf",
         "La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo", ""},
        {"ana", "1,3", "0", "Usted no esta autorizado para utilizar esta clase de precio", "Costo"},
        {"ana", nullptr, "0", "", "Costo"},
        {"ana", nullptr, "4", "La clase informada no existe!!!", ""},
        {"ana", "1,3", "2", "Usted no esta autorizado para utilizar esta clase de precio", "Clase 2"},
        {"ana", "1,3", "3", "", "Clase 3"},
        {"ana", "1, 2", "2", "", "Clase 2"},
        {"nadie", nullptr, "1", "Usted no esta autorizado para utilizar esta clase de precio", "Clase 1"},
    };
    for (const Caso &k : casos) {
        ModGlobal::gUsuarioLogeado = QString::fromLatin1(k.usuario);
        // The row of ana is rewritten for each case, also when the logged user is "nadie", who
        // must remain without one.
        usuario(QStringLiteral("ana"), k.clases ? QString::fromLatin1(k.clases) : QString());
        v.LblClase.clear();
        const QString mensaje = QString::fromLatin1(k.mensaje);
        if (!mensaje.isEmpty())
            dialogos->responder(vbOK);
        valida("CLASEPR", QString::fromLatin1(k.valor));
        EXPECT_EQ(f.mHayError, !mensaje.isEmpty()) << k.valor << " " << (k.clases ? k.clases : "");
        if (!mensaje.isEmpty()) {
            EXPECT_EQ(dialogos->ultimo().texto, mensaje) << k.valor;
        }
        EXPECT_EQ(v.LblClase, QString::fromLatin1(k.etiqueta)) << k.valor;
    }
}

TEST_F(Validacion, ClaseDeFacturaDeRemitoTotalizaLasLineas)
{
    // With a delivery note as the document, the price class makes the lines be totalled again.
    f.lblTC = QStringLiteral("RM");
    texto("IDLISTA") = QStringLiteral("7");
    dialogos->responder(vbOK);
    valida("CLASEPR", QStringLiteral("9"));
    EXPECT_TRUE(f.mHayError);
    // Class 9 is out of range and refused, yet the totalling has run once: it does not depend on
    // the class being accepted.
    EXPECT_EQ(precios->llamadas, 1);
}

TEST_F(Validacion, NumeroDeDocumento)
{
    int focos = 0;
    // Moving the focus can fail, so this counts the attempt and then throws. Two of the three
    // validations below get here and two of the three are accepted, so at least one accepted
    // number survived the failure.
    v.servicios.enfocaMSFlexGrid2 = [&] {
        ++focos;
        throw ErrorVB(5, QStringLiteral("no puede tomar el foco"));
    };
    // Types are known by their description.
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ('1', 'C.U.I.T.'), "
                            "('3', 'D.N.I.')"));
    texto("DOCUMENTOTIPO") = QStringLiteral("1");
    // The check digit is right: the first ten digits weighted 5,4,3,2,7,6,5,4,3,2 add up to 148,
    // which leaves 5 when divided by 11, and 11 - 5 = 6. Ending in 5, the next number is refused.
    valida("DOCUMENTONUMERO", QStringLiteral("20-12345678-6"));
    EXPECT_FALSE(f.mHayError);
    dialogos->responder(vbOK);
    valida("DOCUMENTONUMERO", QStringLiteral("20-12345678-5"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
    // An identity card has no check digit to verify, so its eight digits pass even in the final
    // pass.
    texto("DOCUMENTOTIPO") = QStringLiteral("3");
    f.mValidacionFinal = true;
    valida("DOCUMENTONUMERO", QStringLiteral("12345678"));
    EXPECT_FALSE(f.mHayError);
    EXPECT_EQ(focos, 2);
}

TEST_F(Validacion, Vendedor)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, NOMBRE) VALUES ('   1', 'Juan')"));
    // The services write their names here as they are called, so the comparisons check the order
    // as well as the calls.
    QStringList llamadas;
    v.servicios.CargarDeposito = [&] { llamadas << QStringLiteral("CargarDeposito"); };
    v.servicios.CreditoExcedido = [&](const QString &cuenta) {
        llamadas << QStringLiteral("Credito ") + cuenta;
    };
    v.servicios.validaDescVendedor = [&](ADODB::Recordset &rs) {
        llamadas << QStringLiteral("Desc ") + rs.Fields(QStringLiteral("NOMBRE")).Value().texto();
    };
    texto("CUENTA") = QStringLiteral("C001");

    dialogos->responder(vbOK);
    valida("IdVendedor", QStringLiteral("7"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Vendedor Informado no existe"));
    // An unknown seller is refused before any service runs, so neither the deposit nor the credit
    // is touched.
    EXPECT_TRUE(llamadas.isEmpty());

    valida("IdVendedor", QStringLiteral("1"));
    EXPECT_FALSE(f.mHayError);
    // The typed "1" finds the stored "   1". The deposit is loaded first, then the credit of the
    // account in the header is checked, and last the seller's row is handed over.
    EXPECT_EQ(llamadas, lista({"CargarDeposito", "Credito C001", "Desc Juan"}));

    // A credit note never runs the credit check.
    llamadas.clear();
    f.SeleccionaTC(1);
    valida("IdVendedor", QStringLiteral("1"));
    EXPECT_EQ(llamadas, lista({"CargarDeposito", "Desc Juan"}));
    f.SeleccionaTC(0);

    // Empty and mandatory: passes while typing, refused in the pre-save pass except in three modes.
    f.mVendedorObligatorio = true;
    valida("IdVendedor", QString());
    EXPECT_FALSE(f.mHayError);
    f.mValidacionFinal = true;
    dialogos->responder(vbOK);
    valida("IdVendedor", QString());
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El campo Vendedor es obligatorio."));
    // Each mode is switched on alone and off again, so every one of them has to lift the
    // obligation by itself.
    for (bool EstadoVentas::*modo : {&EstadoVentas::mDevolucionProveedores, &EstadoVentas::mSoloNotasPedidoCD,
                                     &EstadoVentas::mDebitosProveedores}) {
        f.*modo = true;
        valida("IdVendedor", QString());
        EXPECT_FALSE(f.mHayError);
        f.*modo = false;
    }
}

// Conversions the validation relies on, without a database: blank text is zero money and is not
// numeric, leading zeros are accepted, and codes are padded on the left to their width.
TEST(SoporteValidacion, Operaciones)
{
    EXPECT_EQ(ToziJix2::TextoAMoneda(QStringLiteral("  ")), Moneda());
    EXPECT_EQ(ToziJix2::TextoAEntero(QStringLiteral("0001")), 1);
    EXPECT_DOUBLE_EQ(ToziJix2::TextoADoble(QStringLiteral("21")), 21.0);
    EXPECT_FALSE(ToziJix2::EsNumerico(Valor(QString())));
    EXPECT_FALSE(ToziJix2::EsNumerico(Valor(QStringLiteral(" "))));
    EXPECT_TRUE(ToziJix2::EsNumerico(Valor(QStringLiteral("12"))));
    EXPECT_EQ(ToziJix2::QuitaCaracteres(QStringLiteral("20-12.345/6"), QStringLiteral("-"),
                                        QStringLiteral("."), QStringLiteral("/")),
              QStringLiteral("20123456"));
    EXPECT_EQ(ToziJix2::FormateaCodigo(QStringLiteral("1"), 4), QStringLiteral("   1"));
    EstadoVentas f;
    // Fixes the position of the date box: inserting a field ahead of it in the header table
    // changes this number.
    EXPECT_EQ(f.IndiceCampo(QStringLiteral("fecha")), 10);
}

} // namespace
