// The reception's number on both engines: the point-of-sale, number and letter rules (a new letter
// renumbers, a stored number is refused for a new reception and loaded in modification mode, an
// annulled one told and refused at the check before a save), and the load of a stored reception.
#include "reception/recepcion_prueba.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"
#include "startup/carga_configuracion.h"

#include <gtest/gtest.h>

namespace {

// The notice expected whenever a new reception is given a number already stored; the form then
// proposes another number.
const QString YaExiste =
    QStringLiteral("El Comprobante Informado ya Existe!!!\r\nEl Sistema reasignará el Numero");

// Gives each test a numbering book and helpers to open a form, validate one box and store a
// reception. The tests work on the form object directly and read its state after each validation.
class CargaRecepcion : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        ajuste("CONDIVA", "1");
        // Quotes (PR) and receptions (REC) get the same book: point of sale 1, letter B, number
        // 42. The "0001 00000042 B" in the tests comes from here; the book's number is proposed as
        // it stands, without adding one.
        for (const char *codigo : {"PR", "REC"})
            ejecutar(*db,
                     QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                    "B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_HASTA, A_SUC_DEFAULT) VALUES ('%1', "
                                    "0, 'B', 'NO', 1, 42, 99999999, 1)")
                         .arg(QString::fromLatin1(codigo)));
    }
    // The mode is set before Form_Load and Inicializa so that both already run with it. Each call
    // gives a new form over the same database, so rows stored earlier in a test are there for it.
    std::unique_ptr<Recepcion::EstadoRecepcion> recepcion(bool modificacion = false)
    {
        auto f = formulario();
        f->PEsModificacionCpte = modificacion;
        f->Form_Load();
        f->Inicializa();
        return f;
    }
    // Validates the box with the text; each dialog expected answered, in order.
    QStringList validar(Recepcion::EstadoRecepcion &f, const char *campo, const QString &texto,
                        int dialogosEsperados = 0)
    {
        f.Texto(QString::fromLatin1(campo)) = texto;
        // The answers are queued before validating, because the dialogs come up inside
        // CampoValida. The texts returned are those really shown, so callers compare the list to
        // catch a missing or extra dialog.
        DialogosDePrueba dialogos;
        for (int i = 0; i < dialogosEsperados; ++i)
            dialogos->responder(vbOK);
        f.CampoValida(f.Campo(QString::fromLatin1(campo)));
        QStringList vistos;
        for (const auto &d : dialogos->vistos())
            vistos << d.texto;
        return vistos;
    }
    // Joins point of sale, number and letter with single blanks. Empty boxes keep their blanks, so
    // a 9900 without number or letter reads "9900  ".
    QString clave(const Recepcion::EstadoRecepcion &f) const
    {
        // Texto() hands out a writable reference and needs a non-const form; the cast serves
        // reading alone.
        auto &e = const_cast<Recepcion::EstadoRecepcion &>(f);
        return e.Texto(QStringLiteral("SUCURSAL")) + u' ' + e.Texto(QStringLiteral("NUMERO")) + u' ' +
               e.Texto(QStringLiteral("LETRA"));
    }
    // A stored reception 0001-00000050-B (complement 0) with its notes, attachments and one task.
    void recepcionGuardada(bool anulada = false)
    {
        // Codes are stored padded with blanks to four characters, while the boxes are expected to
        // show them as "1" and "4".
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   1', 'V', "
                          "'Mayorista')"));
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_motivoVta (IDMOTIVOVTA, DESCRIPCION) VALUES ('   4', "
                                     "'Mostrador')"));
        // The flags cover the three stored forms: 1, 0 and NULL, where the last two must both load
        // as unchecked. Moneda '2' stands for the second entry of the currency combo, and the
        // blank associated number must load as an empty box.
        ejecutar(
            *db,
            QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, "
                "CUENTA, NOMBRE, Localidad, Matricula, ClasePrecio, idmotivocpravta, IdLista, "
                "NroComprobanteAsociado, COMENTARIOS, ExentoIvaArticulos, ExentoIvaServicios, "
                "ExentoIvaOtros, Complementario, PorcDescuento1, PorcDescuento2, ANULADA, Moneda) VALUES "
                "('REC', '000100000050B', 0, '0001', '00000050', 'B', '2026-03-01', 'C001', 'Taller "
                "Norte', 'Rosario', 'AB 123', 3, '   4', '   1', '  ', 'Golpe en la puerta', 1, NULL, "
                "0, NULL, 10, 2.5, %1, '2')")
                .arg(anulada ? 1 : 0));
        // Two header notes, typed 'EN' and 'en', show that the case of the type is ignored and
        // that the last one wins. The row of complement 1 must not be picked up for complement 0.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, OBSERVACION, tipo_obs) "
                     "VALUES ('REC', '000100000050B', 0, 'primera', 'EN'), ('REC', '000100000050B', 0, "
                     "'pie', 'pp'), ('REC', '000100000050B', 0, 'ultima', 'en'), ('REC', "
                     "'000100000050B', 1, 'de otro complemento', 'EN')"));
        // The quote's attachment has the same number but another document kind, so a load that
        // filters by number alone would pick it up. The blanks around the first path must be
        // trimmed.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CpteDoc (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Documento) "
                                "VALUES ('REC', '000100000050B', 0, ' /tmp/foto uno.jpg '), ('PR', "
                                "'000100000050B', 0, '/tmp/del presupuesto.pdf'), ('REC', '000100000050B', "
                                "0, '/tmp/factura.pdf')"));
        // The task has hours and a rate so that the totals computed after the load are not zero.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, "
                                "DESCRIPCION, Horas, valorHora_S_Iva) VALUES ('REC', '000100000050B', 0, "
                                "'  T1', 'Chapa', 60, 1000)"));
    }
};

TEST_F(CargaRecepcion, ElPuntoDeVentaYElNumero)
{
    auto f = recepcion();
    // A point of sale the book knows is padded to four digits, and the book fills in the number
    // and the letter.
    EXPECT_TRUE(validar(*f, "SUCURSAL", QStringLiteral("1")).isEmpty());
    EXPECT_FALSE(f->mError);
    EXPECT_EQ(clave(*f), QStringLiteral("0001 00000042 B"));
    // No book covers point of sale 2, so the box is refused and its text is left unpadded.
    const QStringList vistos = validar(*f, "SUCURSAL", QStringLiteral("2"), 1);
    EXPECT_TRUE(f->mError);
    EXPECT_EQ(vistos.value(0),
              QStringLiteral("El punto de venta informado no corresponde con la configuración "
                             "del comprobante ingresado.\r\nVerifique las Tablas de Comprobantes"));
    EXPECT_EQ(f->Texto(QStringLiteral("SUCURSAL")), QStringLiteral("2")) << "the typed text stays";
    // Point of sale 9900 takes the next number of its stored quotes, or none.
    validar(*f, "SUCURSAL", QStringLiteral("9900"));
    EXPECT_EQ(clave(*f), QStringLiteral("9900  "));
    // The identifier is four digits of point of sale, eight of number and one letter. The highest
    // stored quote is 41, so 42 follows, with the letter X taken from that quote.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('PR', "
                                 "'990000000041X', 0), ('PR', '990000000007X', 0)"));
    validar(*f, "SUCURSAL", QStringLiteral("9900"));
    EXPECT_EQ(clave(*f), QStringLiteral("9900 00000042 X"));
    // A number made of digits is padded to eight; "7a" is left as typed.
    validar(*f, "NUMERO", QStringLiteral("77"));
    EXPECT_EQ(f->Texto(QStringLiteral("NUMERO")), QStringLiteral("00000077"));
    validar(*f, "NUMERO", QStringLiteral("7a"));
    EXPECT_EQ(f->Texto(QStringLiteral("NUMERO")), QStringLiteral("7a"));
}

TEST_F(CargaRecepcion, UnaLetraNuevaRenumera)
{
    auto f = recepcion();
    EXPECT_TRUE(validar(*f, "LETRA", QStringLiteral("B")).isEmpty());
    EXPECT_TRUE(f->mAlta);
    EXPECT_TRUE(f->EnRecepcion());
    EXPECT_EQ(clave(*f), QStringLiteral("0001 00000042 B"));
    // A number other than the book's 42 shows whether the next validations renumber: 77 survives
    // while the letter is the same.
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000077");
    validar(*f, "LETRA", QStringLiteral("B"));
    EXPECT_EQ(clave(*f), QStringLiteral("0001 00000077 B")) << "the same letter again";
    validar(*f, "LETRA", QStringLiteral("b"));
    EXPECT_EQ(clave(*f), QStringLiteral("0001 00000077 b")) << "the case is not a new letter";
    // The book issues only letter B, so C is replaced too: both number and letter return to the
    // book's.
    validar(*f, "LETRA", QStringLiteral("C"));
    EXPECT_EQ(clave(*f), QStringLiteral("0001 00000042 B")) << "renumbered from the book";
    EXPECT_FALSE(f->mError);
}

TEST_F(CargaRecepcion, UnNumeroGuardadoNoSeRepiteEnUnaRecepcionNueva)
{
    recepcionGuardada();
    auto f = recepcion();
    // Marks B as the letter last validated. Otherwise it would count as new, the number would go
    // back to 42, and the stored 50 would not be looked up.
    f->mUltimaLetra = QStringLiteral("B");
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
    EXPECT_EQ(validar(*f, "LETRA", QStringLiteral("B"), 1), QStringList{YaExiste});
    EXPECT_TRUE(f->mError);
    EXPECT_FALSE(f->mAlta);
    EXPECT_EQ(clave(*f), QStringLiteral("0001 00000042 B")) << "a new number proposed";
    // The same number under another complement is a new reception; a complement box that holds no
    // number reads 0.
    struct Caso {
        const char *complemento;
        bool libre;
    };
    // The stored reception has complement 0. With "1" there is no clash; the empty box and the
    // text that is no number both read as 0 and meet the stored row.
    for (const Caso c : {Caso{"1", true}, Caso{"", false}, Caso{"x'; DROP TABLE V_MV_CPTE --", false}}) {
        SCOPED_TRACE(c.complemento);
        // Cleared in each round, since an accepted case leaves it true and would hide a refusal
        // that fails to set it. The number is typed again because a refusal replaces it.
        f->mAlta = false;
        f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
        f->Texto(QStringLiteral("IDCOMPLEMENTO")) = QString::fromLatin1(c.complemento);
        validar(*f, "LETRA", QStringLiteral("B"), c.libre ? 0 : 1);
        EXPECT_EQ(f->mError, !c.libre);
        EXPECT_EQ(f->mAlta, c.libre);
    }
    // During the check before a save, a number stored meanwhile is refused too.
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
    f->Texto(QStringLiteral("IDCOMPLEMENTO")) = QStringLiteral("0");
    // Marks the validation as part of the whole-form check that precedes a save.
    f->mValidandoTodo = true;
    EXPECT_EQ(validar(*f, "LETRA", QStringLiteral("B"), 1), QStringList{YaExiste});
    // The one stored row is still there: validating adds nothing, and the SQL typed in the
    // complement box did not run.
    EXPECT_EQ(filas(QStringLiteral("SELECT TC FROM V_MV_CPTE")).size(), 1);
}

// Receptions stored under the book's next numbers (from the viewer, without moving the book): the
// number proposed after a refusal is the first free one, and it is taken without a second refusal.
TEST_F(CargaRecepcion, ElNumeroReasignadoEsElPrimeroLibre)
{
    recepcionGuardada();
    // 42 and 43 are taken as receptions with complement 0. 44 appears only as a quote and under
    // complement 1, and neither blocks it, so 44 is the first free number.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('REC', "
                                 "'000100000042B', 0), ('REC', '000100000043B', 0), ('PR', "
                                 "'000100000044B', 0), ('REC', '000100000044B', 1)"));
    auto f = recepcion();
    f->mUltimaLetra = QStringLiteral("B");
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
    EXPECT_EQ(validar(*f, "LETRA", QStringLiteral("B"), 1), QStringList{YaExiste});
    EXPECT_EQ(clave(*f), QStringLiteral("0001 00000044 B"))
        << "another kind of document or another complement does not take the number";
    // Validating the proposed 44 raises no dialog, so the user is not refused twice in a row.
    EXPECT_TRUE(validar(*f, "LETRA", QStringLiteral("B")).isEmpty());
    EXPECT_FALSE(f->mError);
    EXPECT_TRUE(f->mAlta);
}

TEST_F(CargaRecepcion, EnModificacionSeCargaLaRecepcionGuardada)
{
    recepcionGuardada();
    auto f = recepcion(true);
    // The stored row is given no value for this box; the text typed here must survive the load.
    f->Texto(QStringLiteral("Vigencia")) = QStringLiteral("30");
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
    EXPECT_TRUE(validar(*f, "LETRA", QStringLiteral("B")).isEmpty());
    EXPECT_FALSE(f->mError);
    EXPECT_TRUE(f->mModificacion);
    EXPECT_FALSE(f->mAlta || f->mBaja);
    // Padded codes lose their blanks on the way to the boxes, and the blank associated number
    // becomes empty.
    const std::pair<const char *, const char *> esperados[] = {
        {"SUCURSAL", "0001"},
        {"NUMERO", "00000050"},
        {"LETRA", "B"},
        {"Vigencia", "30"},
        {"CUENTA", "C001"},
        {"NOMBRE", "Taller Norte"},
        {"LOCALIDAD", "Rosario"},
        {"MATRICULA", "AB 123"},
        {"CLASEPR", "3"},
        {"IDMOTIVOVTA", "4"},
        {"IdLista", "1"},
        {"NROCOMPROBANTEASOCIADO", ""},
        {"COMENTARIOS", "Golpe en la puerta"},
        {"IDCOMPLEMENTO", "0"},
    };
    for (const auto &[caja, texto] : esperados)
        EXPECT_EQ(f->Texto(QString::fromLatin1(caja)), QString::fromUtf8(texto)) << caja;
    EXPECT_EQ(f->TxtObsEnc, QStringLiteral("ultima"));
    EXPECT_EQ(f->TxtObsPP, QStringLiteral("pie"));
    EXPECT_TRUE(f->ChkInsumosExentos);
    EXPECT_FALSE(f->ChkServiciosExentos || f->ChkOtrosExentos || f->ChkComplementario);
    EXPECT_DOUBLE_EQ(f->mPorcDescuento1, 10);
    EXPECT_DOUBLE_EQ(f->mPorcDescuento2, 2.5);
    // The loaded list ends with an empty entry after the two real paths. The quote's attachment is
    // not among them.
    EXPECT_EQ(f->mDocumentos, (QStringList{QStringLiteral("/tmp/foto uno.jpg"),
                                           QStringLiteral("/tmp/factura.pdf"), QString()}));
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1, ColTarea::Codigo).trimmed(), QStringLiteral("T1"));
    // The task's amount has reached the totals, and every net label must show the same figure.
    EXPECT_NE(f->LblNeto[0], QStringLiteral("0,00"));
    for (const QString &l : f->LblNeto)
        EXPECT_EQ(l, f->LblNeto[0]);
    EXPECT_FALSE(f->StatB.Panels(QStringLiteral("TOTAL")).Text.isEmpty());
    EXPECT_TRUE(f->EnRecepcion());
}

TEST_F(CargaRecepcion, EnModificacionUnNumeroInexistenteBlanqueaElFormulario)
{
    auto f = recepcion(true);
    // Typed beforehand so that the blanking can be seen; without it the box would be empty anyway.
    f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("algo");
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
    EXPECT_EQ(validar(*f, "LETRA", QStringLiteral("B"), 1),
              QStringList{QStringLiteral("El Comprobante Informado es inexistente")});
    EXPECT_TRUE(f->mError);
    EXPECT_TRUE(f->Texto(QStringLiteral("NOMBRE")).isEmpty());
    EXPECT_FALSE(f->mModificacion);
}

TEST_F(CargaRecepcion, UnaRecepcionAnuladaSeAvisaYNoSeGrabaEncima)
{
    recepcionGuardada(true);
    // The later insert adds EVA's row last, with an earlier time than LUIS's. The notice is
    // expected to name EVA: the last row stored for this reception counts, not the latest date nor
    // the action type. The quote's row with the same number stays out.
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, IdComplemento, Tipo_accion, FECHAHORA, "
                 "Usuario, PC, SYSTEMUSER) VALUES ('REC', '000100000050B', 0, 'A', '2026-03-01 10:00:00', "
                 "'ANA', 'PC1', 'ana'), ('REC', '000100000050B', 0, 'B', '2026-03-02 11:30:00', ' LUIS ', "
                 "' PC7 ', ' luis '), ('PR', '000100000050B', 0, 'B', '2026-03-03 09:00:00', 'X', 'PCX', "
                 "'x')"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, IdComplemento, Tipo_accion, "
                            "FECHAHORA, Usuario, PC, SYSTEMUSER) VALUES ('REC', '000100000050B', 0, 'M', "
                            "'2026-03-01 12:00:00', 'EVA', 'PC2', 'eva')"));
    auto f = recepcion(true);
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
    const QString aviso = QStringLiteral("El Comprobante Fue Anulado Previamente en la Terminal PC2 Por el "
                                         "Usuario de RedEVA (eva) el 01/03/2026 12:00:00");
    // Outside a save the annulled reception is only announced: no error is set and the form stays
    // in modification mode, but none of its data is loaded.
    EXPECT_EQ(validar(*f, "LETRA", QStringLiteral("B"), 1), QStringList{aviso});
    EXPECT_FALSE(f->mError);
    EXPECT_TRUE(f->mModificacion);
    EXPECT_TRUE(f->Texto(QStringLiteral("NOMBRE")).isEmpty()) << "nothing loaded";
    EXPECT_FALSE(f->EnRecepcion());
    // The check before a save refuses it with the same notice.
    f->mValidandoTodo = true;
    EXPECT_EQ(validar(*f, "LETRA", QStringLiteral("B"), 1), QStringList{aviso});
    EXPECT_TRUE(f->mError);
}

// With no action rows there is no terminal, user or time to tell, so the notice stops after its
// first words, trailing blank included.
TEST_F(CargaRecepcion, UnaAnuladaSinAccionesDaElAvisoCorto)
{
    recepcionGuardada(true);
    auto f = recepcion(true);
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
    EXPECT_EQ(validar(*f, "LETRA", QStringLiteral("B"), 1),
              QStringList{QStringLiteral("El Comprobante Fue Anulado Previamente ")});
}

TEST_F(CargaRecepcion, SinFilaSoloSeVacianLasGrillas)
{
    auto f = recepcion();
    f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("queda");
    f->TxtObsEnc = QStringLiteral("nota");
    f->MSFlexGrid1.setTextMatrix(1, ColTarea::Codigo, QStringLiteral("T9"));
    // Grown to three rows so that the return to two is visible.
    f->MSFlexGrid1.setRows(3);
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE 1 = 0");
    // Opens a recordset without rows and calls AsignarDatos directly, without the lookup a
    // validation does. The grid is reset, but the boxes and the notes keep what they had.
    gDB_Dll().AbrirRecordset(sql, f->mRecordset);
    f->AsignarDatos();
    EXPECT_EQ(f->MSFlexGrid1.Rows(), 2);
    EXPECT_TRUE(f->MSFlexGrid1.TextMatrix(1, ColTarea::Codigo).isEmpty());
    EXPECT_EQ(f->Texto(QStringLiteral("NOMBRE")), QStringLiteral("queda"));
    EXPECT_EQ(f->TxtObsEnc, QStringLiteral("nota"));
}

TEST_F(CargaRecepcion, LaMonedaSoloConVariasMonedas)
{
    recepcionGuardada();
    // The stored currency '2' is the second entry, index 1 counting from zero. With a single
    // currency in use it is ignored and the combo stays at the 0 set before the load.
    for (const bool varias : {false, true}) {
        SCOPED_TRACE(varias);
        ModGlobal::gUsaMultilesMonedas = varias;
        auto f = recepcion(true);
        f->CmbMoneda.Items = {QStringLiteral("PESOS"), QStringLiteral("DOLARES")};
        f->CmbMoneda_Click(0);
        f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
        validar(*f, "LETRA", QStringLiteral("B"));
        EXPECT_EQ(f->CmbMoneda.ListIndex, varias ? 1 : 0);
    }
    // Stored without a currency: the combo keeps its place.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET Moneda = NULL"));
    // The loop ended with several currencies enabled, so it is the NULL currency, not the setting,
    // that leaves the combo at 1.
    auto f = recepcion(true);
    f->CmbMoneda.Items = {QStringLiteral("PESOS"), QStringLiteral("DOLARES")};
    f->CmbMoneda_Click(1);
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000050");
    validar(*f, "LETRA", QStringLiteral("B"));
    EXPECT_EQ(f->CmbMoneda.ListIndex, 1);
}

} // namespace
