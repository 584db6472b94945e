// The reception's save on both engines: a new reception with its header, action row and the quote
// book's counter in one transaction; the header's columns; a change that rewrites the reception's
// own rows; a failure that leaves nothing behind; a number another program stored first; the
// associated reception; the annulment; and what the save refuses before it writes anything.
#include "reception/recepcion_prueba.h"

#include "document/numeracion/ast.h"
#include "startup/carga_configuracion.h"
#include "support/hijo_prueba.h"

#include <gtest/gtest.h>

namespace {

using prueba::ConRecepcion;

// A reception key is the branch (4 digits), the number (8 digits) and the letter with nothing
// between them: 0003 + 00000007 + X. This one is the key the book seeded in SetUp gives first.
const QString Clave = QStringLiteral("000300000007X");

// The fixture seeds one numbering book, hands out forms ready to save and reads the stored rows
// back with plain SELECTs. What a test expects of a save is therefore checked in the tables, apart
// from the flags and boxes it reads on the form.
class GrabarRecepcion : public ConRecepcion {
protected:
    void SetUp() override
    {
        // The base goes first, because the next statement already uses db.
        ConRecepcion::SetUp();
        // Receptions take their number from the book of the quotes (PR). X_ULTIMO_NRO holds the
        // next number to give: with 7 here the first save stores number 7 and leaves 8. The
        // counters and keys the tests expect all start from this 7.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                "X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, NULL, 'NO', 3, "
                                "7, 99999999)"));
    }

    // A new reception on the form, numbered 0003-00000007 X by the book, dated 15/03/2024.
    std::unique_ptr<Recepcion::EstadoRecepcion> nueva()
    {
        auto f = formulario();
        f->Form_Load();
        f->Inicializa();
        // The mode flag comes after Form_Load and Inicializa. It is what makes ActualizarDatos
        // store a new reception; with no mode set the save does nothing, as
        // LoQueLaGrabacionRechazaAntesDeEscribir checks.
        f->mAlta = true;
        f->Texto(QStringLiteral("Fecha")) = QStringLiteral("15/03/2024");
        f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("C001");
        f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Sur");
        return f;
    }

    // Expects exactly one header under the key and complement, so each call also checks that the
    // row exists and is not doubled. The expectation is not fatal: with no row, value(0) gives an
    // empty hash and the caller's own checks go on without an out-of-range access.
    QHash<QString, Valor> cabecera(const QString &clave = Clave, int complemento = 0)
    {
        const auto r =
            filas(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'REC' AND IDCOMPROBANTE = '%1' "
                                 "AND IDCOMPLEMENTO = %2")
                      .arg(clave)
                      .arg(complemento));
        EXPECT_EQ(r.size(), 1) << clave.toStdString();
        return r.value(0);
    }
    // Returns the number the book will give next, not the last one used: 7 before any save, 8 once
    // number 7 is stored.
    qint64 contador()
    {
        return filas(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'PR'"))
            .value(0)
            .value(QStringLiteral("X_ULTIMO_NRO"))
            .CLng();
    }
    // The action types in the order they were inserted. The filter is the key alone, without TC or
    // complement, so a test sees one list for all the complements of a number.
    QStringList acciones(const QString &clave = Clave)
    {
        QStringList r;
        for (const auto &fila :
             filas(QStringLiteral(
                       "SELECT TIPO_ACCION FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = '%1' ORDER BY ID")
                       .arg(clave)))
            r << fila.value(QStringLiteral("TIPO_ACCION")).textoNoNulo();
        return r;
    }
    // Counts the rows the query returns, so it needs a SELECT with one row per item; a COUNT(*)
    // would give 1 whatever the total.
    int cuantas(const QString &sql) { return int(filas(sql).size()); }
    // The database refuses a header row of that name (not a duplicate key).
    void rechazarNombre(const QString &nombre)
    {
        ADODB::Connection &cn = db->gCnn();
        // The two engines need different trigger syntax. In SQLite the body sits in the trigger
        // itself, and RAISE(ABORT) makes the INSERT fail with the text the test later looks for in
        // the dialog and in the error log.
        if (cn.motor() == SqlDialecto::Motor::SQLite) {
            cn.ejecutarDelMotor(
                {QStringLiteral("CREATE TRIGGER prueba_rechazo BEFORE INSERT ON V_MV_CPTE WHEN "
                                "NEW.NOMBRE = '%1' BEGIN SELECT RAISE(ABORT, 'cabecera rechazada "
                                "por la prueba'); END")
                     .arg(nombre)});
            return;
        }
        // PostgreSQL needs the function before the trigger that calls it, hence two statements in
        // this order. RETURN NEW matters: a BEFORE row trigger that returned NULL would silently
        // skip the headers with other names instead of letting them in.
        cn.ejecutarDelMotor(
            {QStringLiteral(
                 "CREATE FUNCTION prueba_rechazo() RETURNS trigger AS $$ BEGIN IF NEW.nombre = '%1' "
                 "THEN RAISE EXCEPTION 'cabecera rechazada por la prueba'; END IF; RETURN NEW; END $$ "
                 "LANGUAGE plpgsql")
                 .arg(nombre),
             QStringLiteral("CREATE TRIGGER prueba_rechazo BEFORE INSERT ON v_mv_cpte FOR EACH ROW EXECUTE "
                            "FUNCTION prueba_rechazo()")});
    }
};

TEST_F(GrabarRecepcion, UnaRecepcionNuevaSinLineasGuardaCabeceraAccionYContador)
{
    auto f = nueva();
    // The validity is in days and sets FECHAESTFIN: 15/03/2024 plus 30 days is 14/04/2024, the
    // date expected below.
    f->Texto(QStringLiteral("Vigencia")) = QStringLiteral("30");
    {
        DialogosDePrueba dialogos;
        f->ActualizarDatos();
        // A save that succeeds shows no dialog at all, so no answer is queued for it.
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
    EXPECT_FALSE(f->mError);
    EXPECT_FALSE(f->mNumeroOcupado);
    const auto c = cabecera();
    // Trimmed so that the check does not depend on whether the column pads the code with blanks.
    EXPECT_EQ(c.value(QStringLiteral("TC")).textoNoNulo().trimmed(), QStringLiteral("REC"));
    EXPECT_EQ(c.value(QStringLiteral("SUCURSAL")).textoNoNulo(), QStringLiteral("0003"));
    EXPECT_EQ(c.value(QStringLiteral("NUMERO")).textoNoNulo(), QStringLiteral("00000007"));
    EXPECT_EQ(c.value(QStringLiteral("LETRA")).textoNoNulo(), QStringLiteral("X"));
    EXPECT_EQ(c.value(QStringLiteral("CUENTA")).textoNoNulo(), QStringLiteral("C001"));
    EXPECT_EQ(c.value(QStringLiteral("FECHA")).CDate().date(), QDate(2024, 3, 15));
    EXPECT_EQ(c.value(QStringLiteral("FECHAESTFIN")).CDate().date(), QDate(2024, 4, 14));
    EXPECT_EQ(acciones(), QStringList{QStringLiteral("A")});
    // Number 7 was stored, so the book moves from 7 to 8 in the same save.
    EXPECT_EQ(contador(), 8);
}

// One table of cases, each with a form of its own but all on the same database, so every case
// stores a further reception and uses up one number.
TEST_F(GrabarRecepcion, LaCabeceraEscribeCadaCajaSegunSuRegla)
{
    // Four characters wide, padded on the left, as the two UNEGOCIO columns must receive it.
    ModGlobal::gUnidadNegocio = QStringLiteral("   2");
    // One rate before the reception's date (15/03) and one after it (20/03). The currency case
    // must find 1000 from this row; 1250.5 would mean that the latest rate was taken instead of
    // the one in force on the date.
    ejecutar(*db, QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3) VALUES "
                                 "('2024-03-01 00:00:00', 1, 900, 1000)"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3) VALUES "
                                 "('2024-03-20 00:00:00', 1, 950, 1250.5)"));
    // preparar changes the form between nueva() and the save; comprobar receives the header row
    // read back from the database.
    struct Caso {
        const char *nombre;
        std::function<void(Recepcion::EstadoRecepcion &)> preparar;
        std::function<void(const QHash<QString, Valor> &)> comprobar;
    };
    const auto texto = [](const QHash<QString, Valor> &c, const char *col) {
        return c.value(QString::fromLatin1(col)).textoNoNulo();
    };
    // Needed beside texto, since an empty text does not tell NULL from a blank value. DOMICILIO is
    // checked with both: it must be empty and still not NULL.
    const auto nulo = [](const QHash<QString, Valor> &c, const char *col) {
        return c.value(QString::fromLatin1(col)).esNull();
    };
    const auto numero = [](const QHash<QString, Valor> &c, const char *col) {
        return c.value(QString::fromLatin1(col)).CDbl();
    };
    const QList<Caso> casos = {
        {"sin descuentos ni caja alguna",
         [](Recepcion::EstadoRecepcion &f) { f.Texto(QStringLiteral("Vigencia")).clear(); },
         [&](const auto &c) {
             // These columns must be NULL when their box or total has nothing. Other empty boxes
             // follow other rules below: four blanks for a code, an empty text for the address,
             // zero for the surcharge and the amounts.
             for (const char *col :
                  {"PORCDESCUENTO1", "IMPDESCUENTO1", "PORCDESCUENTO2", "PORCDESCUENTO3", "PORCDESCUENTO4",
                   "IDMOTIVOCPRAVTA", "IDLISTA", "CLASEPRECIO", "MONEDA", "COTIZACION", "LOCALIDAD"})
                 EXPECT_TRUE(nulo(c, col)) << col;
             // A blank seller, sale condition and VAT condition are blank codes, never NULL.
             EXPECT_EQ(texto(c, "IDVENDEDOR"), QStringLiteral("    "));
             EXPECT_EQ(texto(c, "IDCOND_CPRA_VTA"), QStringLiteral("    "));
             EXPECT_EQ(texto(c, "CONDICIONIVA"), QStringLiteral("    "));
             EXPECT_FALSE(nulo(c, "DOMICILIO"));
             EXPECT_EQ(texto(c, "DOMICILIO"), QString());
             EXPECT_EQ(numero(c, "PORCRECARGO"), 0);
             EXPECT_EQ(numero(c, "SUCURSALCUENTA"), 0);
             EXPECT_EQ(numero(c, "IMPORTE"), 0);
             // Not approved may be stored as NULL or as zero; both are accepted.
             EXPECT_TRUE(nulo(c, "APROBADO") || numero(c, "APROBADO") == 0);
             EXPECT_EQ(texto(c, "UNEGOCIO"), QStringLiteral("   2"));
             EXPECT_EQ(texto(c, "UNEGOCIO_DESTINO"), QStringLiteral("   2"));
             // A blank validity: the estimated end is the date itself.
             EXPECT_EQ(c.value(QStringLiteral("FECHAESTFIN")).CDate().date(), QDate(2024, 3, 15));
         }},
        {"solo el segundo descuento",
         [](Recepcion::EstadoRecepcion &f) {
             // The totals' mDescuento1 and its amount go to the columns numbered 2, and the
             // columns numbered 1 stay NULL. The sign is kept, so a discount is stored as a
             // negative percentage and amount.
             f.mTotales().mDescuento1 = -2.5;
             f.mTotales().mImporteDescuento1 = Moneda::desdeTexto(QStringLiteral("-12,34"));
         },
         [&](const auto &c) {
             EXPECT_EQ(numero(c, "PORCDESCUENTO2"), -2.5);
             EXPECT_EQ(numero(c, "IMPDESCUENTO2"), -12.34);
             for (const char *col : {"PORCDESCUENTO1", "IMPDESCUENTO1", "PORCDESCUENTO3", "PORCDESCUENTO4"})
                 EXPECT_TRUE(nulo(c, col)) << col;
         }},
        {"los importes y alícuotas de la totalización",
         [](Recepcion::EstadoRecepcion &f) {
             // Amounts are read from text with a decimal comma, so "234,5" is 234.5.
             clsTotales &t = f.mTotales();
             t.mServiciosSinIVA = Moneda::desdeTexto(QStringLiteral("1000"));
             t.mRepuestosSinIVA = Moneda::desdeTexto(QStringLiteral("234,5"));
             t.mTotal = Moneda::desdeTexto(QStringLiteral("1493,75"));
             t.mAlicIVA = QStringLiteral("21");
             // A 5 % discount: the nets after it.
             t.mNetoGravado = Moneda::desdeTexto(QStringLiteral("1000"));
             // The two nets add up to the total before VAT: 1000 + 234.5 = 1234.5, less 5 % is
             // 1172.775, split here as 1000 taxed and 172.775 untaxed.
             t.mNetoNoGravado = Moneda::desdeTexto(QStringLiteral("172,775"));
         },
         [&](const auto &c) {
             // Services and supplies are stored before the discount, while IMPORTE_S_IVA is the
             // sum of the nets after it: 1172.775, not 1234.5. IMPORTE is mTotal as it stands, not
             // worked out again from the nets and the rate.
             EXPECT_EQ(numero(c, "IMPORTESERVICIOS"), 1000);
             EXPECT_EQ(numero(c, "IMPORTEINSUMOS"), 234.5);
             EXPECT_EQ(numero(c, "IMPORTE_S_IVA"), 1172.775);
             EXPECT_EQ(numero(c, "IMPORTE"), 1493.75);
             EXPECT_EQ(numero(c, "ALICIVA"), 21);
         }},
        {"cajas con valores",
         [](Recepcion::EstadoRecepcion &f) {
             f.Texto(QStringLiteral("IDMOTIVOVTA")) = QStringLiteral("5");
             f.Texto(QStringLiteral("IdVendedor")) = QStringLiteral("12");
             f.Texto(QStringLiteral("IdLista")) = QStringLiteral("2");
             f.Texto(QStringLiteral("CLASEPR")) = QStringLiteral("3");
             f.Texto(QStringLiteral("PorcRecargo")) = QStringLiteral("7,5");
             f.Texto(QStringLiteral("SucursalCuenta")) = QStringLiteral("2");
             // The leading number counts and the text after it is ignored: "30 días" gives 30 days
             // and the same 14/04/2024 as a plain "30".
             f.Texto(QStringLiteral("Vigencia")) = QStringLiteral("30 días");
             f.ChkServiciosExentos = true;
             f.ChkInsumosExentos = true;
             f.ChkComplementario = true;
         },
         [&](const auto &c) {
             // Codes are padded on the left to four characters, "5" to three blanks and a 5, "12"
             // to two blanks and 12. CLASEPR, PorcRecargo and SucursalCuenta are read back as
             // numbers instead.
             EXPECT_EQ(texto(c, "IDMOTIVOCPRAVTA"), QStringLiteral("   5"));
             EXPECT_EQ(texto(c, "IDVENDEDOR"), QStringLiteral("  12"));
             EXPECT_EQ(texto(c, "IDLISTA"), QStringLiteral("   2"));
             EXPECT_EQ(numero(c, "CLASEPRECIO"), 3);
             EXPECT_EQ(numero(c, "PORCRECARGO"), 7.5);
             EXPECT_EQ(numero(c, "SUCURSALCUENTA"), 2);
             EXPECT_EQ(c.value(QStringLiteral("FECHAESTFIN")).CDate().date(), QDate(2024, 4, 14));
             // Flags are compared with zero, so the check does not depend on which nonzero value
             // stands for true.
             EXPECT_NE(numero(c, "EXENTOIVASERVICIOS"), 0);
             EXPECT_NE(numero(c, "EXENTOIVAARTICULOS"), 0);
             EXPECT_EQ(numero(c, "EXENTOIVAOTROS"), 0);
             EXPECT_NE(numero(c, "COMPLEMENTARIO"), 0);
         }},
        {"la tercera moneda a la cotización de la fecha",
         [](Recepcion::EstadoRecepcion &f) {
             // The currency counts when its combo is visible; the loop below hides it before
             // preparar, so this case has to show it again. ListIndex starts at zero, so index 2
             // is currency 3 and its rate comes from Moneda3.
             f.CmbMoneda.Visible = true;
             f.CmbMoneda.ListIndex = 2;
         },
         [&](const auto &c) {
             EXPECT_EQ(texto(c, "MONEDA"), QStringLiteral("   3"));
             EXPECT_EQ(numero(c, "COTIZACION"), 1000);
         }},
        {"aprobada por el ajuste NPSinAprobar", [](Recepcion::EstadoRecepcion &f) { f.mNPSinAprobar = true; },
         [&](const auto &c) { EXPECT_NE(numero(c, "APROBADO"), 0); }},
        {"textos largos, apóstrofes y palabras de SQL",
         [](Recepcion::EstadoRecepcion &f) {
             f.Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Talleres Metalúrgicos del Sur");
             // The comments must come back character for character, apostrophe included: the text
             // is data and must not end the SQL literal it travels in.
             f.Texto(QStringLiteral("COMENTARIOS")) = QStringLiteral("O'Brien'); DROP TABLE V_MV_CPTE; --");
             f.Texto(QStringLiteral("DOMICILIO")) = QStringLiteral("O'Higgins 450") + QString(50, u'x');
             f.Texto(QStringLiteral("CODIGOPOSTAL")) = QStringLiteral("B'1900XY");
         },
         [&](const auto &c) {
             EXPECT_EQ(texto(c, "NOMBRE"), QStringLiteral("Talleres Metalúrgicos del Sur"));
             EXPECT_EQ(texto(c, "COMENTARIOS"), QStringLiteral("O'Brien'); DROP TABLE V_MV_CPTE; --"));
             // The address follows another rule than the comments: the apostrophe becomes a blank
             // and the text is cut to 50 characters. "O Higgins 450" takes 13, so 37 of the 50 x
             // remain.
             EXPECT_EQ(texto(c, "DOMICILIO"), (QStringLiteral("O Higgins 450") + QString(50, u'x')).left(50));
             // The postal code gets the same blank for its apostrophe and keeps 7 characters, so
             // the final Y is lost.
             EXPECT_EQ(texto(c, "CODIGOPOSTAL"), QStringLiteral("B 1900X"));
         }},
    };
    // Follows the book's counter from its seeded 7: the first case is stored as 000300000007X, the
    // second as 000300000008X. It holds as long as each case saves exactly once.
    int numero8 = 7;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto f = nueva();
        // Hidden by default, so that MONEDA and COTIZACION stay NULL unless a case asks for a
        // currency.
        f->CmbMoneda.Visible = false;
        caso.preparar(*f);
        const QString clave = QStringLiteral("0003%1X").arg(numero8++, 8, 10, QChar(u'0'));
        f->ActualizarDatos();
        // Fatal on purpose: a case that failed to save would not use its number, and the keys of
        // the cases after it would no longer match.
        ASSERT_FALSE(f->mError);
        caso.comprobar(cabecera(clave));
    }
}

TEST_F(GrabarRecepcion, UnCambioReescribeLasFilasPropiasYConservaArchivosAccionesYCargos)
{
    // The reception to change is stored by the program itself, which gives it its header, its
    // first action row and the counter at 8.
    nueva()->ActualizarDatos();
    ASSERT_EQ(contador(), 8);
    // Rows of three kinds: the reception's own details, which the change must replace; notes that
    // differ from it in just the complement or the TC, which must stay; and its file and charge,
    // which carry its key and must stay too.
    for (const char *sql :
         {"INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA) VALUES ('REC', "
          "'000300000007X', 0, "
          "'T1')",
          "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('REC', "
          "'000300000007X', 0, 'A1')",
          "INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO_OBS, OBSERVACION) VALUES "
          "('REC', "
          "'000300000007X', 0, 'EN', 'propia')",
          "INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO_OBS, OBSERVACION) VALUES "
          "('REC', "
          "'000300000007X', 0, 'OC', 'otro concepto')",
          "INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO_OBS, OBSERVACION) VALUES "
          "('REC', "
          "'000300000007X', 1, 'EN', 'del complemento 1')",
          "INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO_OBS, OBSERVACION) VALUES "
          "('PR', "
          "'000300000007X', 0, 'EN', 'del presupuesto')",
          "INSERT INTO V_MV_CpteDoc (TC, IDCOMPROBANTE) VALUES ('REC', '000300000007X')",
          "INSERT INTO V_MV_CREALES_APLICACION (IdCargo, TC, IdComprobante, IdComplemento, Importe) VALUES "
          "(4, "
          "'REC', '000300000007X', 0, 50)"})
        ejecutar(*db, QString::fromUtf8(sql));

    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    f->mModificacion = true;
    // A change needs both flags, and the key typed into the boxes: branch, number, letter and
    // complement together name the reception to rewrite. The form has no tasks or supplies, so
    // none are written back.
    f->PEsModificacionCpte = true;
    f->Texto(QStringLiteral("SUCURSAL")) = QStringLiteral("0003");
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000007");
    f->Texto(QStringLiteral("LETRA")) = QStringLiteral("X");
    f->Texto(QStringLiteral("IDCOMPLEMENTO")) = QStringLiteral("0");
    f->Texto(QStringLiteral("Fecha")) = QStringLiteral("16/03/2024");
    f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Norte");
    f->ActualizarDatos();
    ASSERT_FALSE(f->mError);

    // The single row cabecera() demands shows that the header was replaced and not added a second
    // time.
    EXPECT_EQ(cabecera().value(QStringLiteral("NOMBRE")).textoNoNulo(), QStringLiteral("Taller Norte"));
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTETAREAS")), 0);
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTEINSUMOS")), 0);
    // Read in insertion order, so the surviving notes come before those this save wrote. The OC
    // note goes as well as the EN one: the delete is by TC, key and complement, whatever the type,
    // and the save then writes an EN and a PP note, empty here because the form has no text for
    // them.
    QStringList notas;
    for (const auto &n :
         filas(QStringLiteral("SELECT TIPO_OBS, OBSERVACION FROM V_MV_CPTE_OBSERV ORDER BY ID")))
        notas << n.value(QStringLiteral("TIPO_OBS")).textoNoNulo().trimmed() + u':' +
                     n.value(QStringLiteral("OBSERVACION")).textoNoNulo();
    // The reception's own notes are the new ones; those of its other complement and of the quote stay.
    EXPECT_EQ(notas,
              QStringList({QStringLiteral("EN:del complemento 1"), QStringLiteral("EN:del presupuesto"),
                           QStringLiteral("EN:"), QStringLiteral("PP:")}));
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CpteDoc")), 1);
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CREALES_APLICACION")), 1);
    // The action log is added to, not rewritten: the A of the first save stays and the change adds
    // an M.
    EXPECT_EQ(acciones(), QStringList({QStringLiteral("A"), QStringLiteral("M")}));
    // A change keeps its number, so the book does not move.
    EXPECT_EQ(contador(), 8);
}

TEST_F(GrabarRecepcion, UnaSentenciaRechazadaNoDejaNadaYQuedaRegistrada)
{
    // Set before the save, so that the failure comes from the database in the middle of the batch
    // and not from a check on the form.
    rechazarNombre(QStringLiteral("Rechazado"));
    auto f = nueva();
    f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Rechazado");
    {
        DialogosDePrueba dialogos;
        // The answer has to be queued before the save, which shows its error dialog while
        // ActualizarDatos is still running.
        dialogos->responder(vbOK);
        f->ActualizarDatos();
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("cabecera rechazada")))
            << dialogos->ultimo().texto.toStdString();
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    }
    EXPECT_TRUE(f->mError);
    // The one trace that must outlive the rollback: the log row keeps the batch, with its header
    // and action statements and their values, and the engine's message.
    const auto errores = filas(QStringLiteral("SELECT * FROM AUX_ERR"));
    ASSERT_EQ(errores.size(), 1);
    const QString lote = errores[0].value(QStringLiteral("SQL")).textoNoNulo();
    EXPECT_TRUE(lote.contains(QStringLiteral("INSERT INTO V_MV_CPTE (TC,IdComprobante")));
    EXPECT_TRUE(lote.contains(QStringLiteral("INSERT INTO V_MV_CPTEACCIONES")));
    EXPECT_TRUE(lote.contains(QStringLiteral("'Rechazado'")));
    EXPECT_TRUE(errores[0]
                    .value(QStringLiteral("DESCRIPCION"))
                    .textoNoNulo()
                    .contains(QStringLiteral("cabecera rechazada")));
    // Header, action and counter are checked one by one, since a partial rollback could leave any
    // of them behind.
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE TC = 'REC'")), 0);
    EXPECT_TRUE(acciones().isEmpty());
    EXPECT_EQ(contador(), 7);
}

TEST_F(GrabarRecepcion, UnNumeroQueOtroProgramaGuardoPreguntaYSiAceptaGrabaConOtro)
{
    // The header is inserted directly, so the book still stands at 7 and the next form proposes a
    // number that is already taken.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, NOMBRE) VALUES ('REC', "
                            "'000300000007X', 0, 'de otro programa')"));
    // The question takes the terminal and the user from this action row: CAJA2 and LUIS.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, IdComplemento, Tipo_accion, "
                            "Usuario, PC) VALUES ('REC', '000300000007X', 0, 'A', 'LUIS', 'CAJA2')"));
    const QString pregunta =
        QStringLiteral("La Terminal: CAJA2, Usuario (LUIS) Actualizó el comprobante: "
                       "(000300000007X) desea que el sistema Cambie Automaticamente el Número ");
    {
        // Answering no makes it a plain error: mError is set, and mNumeroOcupado stays false, so
        // nothing asks for another number.
        auto f = nueva();
        DialogosDePrueba dialogos;
        dialogos->responder(vbNo);
        f->ActualizarDatos();
        EXPECT_EQ(dialogos->ultimo().texto, pregunta);
        EXPECT_TRUE(f->mError);
        EXPECT_FALSE(f->mNumeroOcupado);
    }
    auto f = nueva();
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbYes);
        f->ActualizarDatos();
        EXPECT_EQ(dialogos->ultimo().texto, pregunta);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
    }
    // Answering yes stores nothing yet. ActualizarDatos reports the case through mNumeroOcupado,
    // with mError false, and leaves it to its caller to ask for a number and save again.
    EXPECT_TRUE(f->mNumeroOcupado);
    EXPECT_FALSE(f->mError);
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE TC = 'REC'")), 1);
    EXPECT_EQ(contador(), 7);
    // One log row for each of the two attempts, the refused one and the accepted one.
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM AUX_ERR")), 2);

    // What the command bar does then: a new proposal and the save again.
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        QString sucursal;
        // The book still says 7, but that number is stored, so the proposal goes on to 8. The save
        // after it leaves the counter at 9.
        f->AsignarNumeroComprobante(sucursal);
        f->ActualizarDatos();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El numero asignado es: 0003-00000008 X"));
    }
    EXPECT_FALSE(f->mError);
    EXPECT_FALSE(f->mNumeroOcupado);
    EXPECT_EQ(cabecera(QStringLiteral("000300000008X")).value(QStringLiteral("NOMBRE")).textoNoNulo(),
              QStringLiteral("Taller Sur"));
    EXPECT_EQ(f->Texto(QStringLiteral("NUMERO")), QStringLiteral("00000008"));
    EXPECT_EQ(contador(), 9);
}

TEST_F(GrabarRecepcion, LaRecepcionAsociadaQuedaFinalizadaEnTodosSusComplementos)
{
    // Two complements under one key, because finishing the associated reception must reach both
    // and not just complement 0.
    for (int complemento : {0, 1})
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('REC', "
                                "'000300000002X', %1)")
                     .arg(complemento));
    // A quote with the same number as the associated reception. It does not hinder the first save,
    // which takes a number of its own; it is what makes the second one fail.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('PR', "
                                 "'000300000002X', 0)"));
    auto f = nueva();
    f->mRecMismaNumeracion = false;
    f->Texto(QStringLiteral("NROCOMPROBANTEASOCIADO")) = QStringLiteral("000300000002X");
    f->ActualizarDatos();
    ASSERT_FALSE(f->mError);
    EXPECT_EQ(cabecera().value(QStringLiteral("NROCOMPROBANTEASOCIADO")).textoNoNulo(),
              QStringLiteral("000300000002X"));
    // Each complement is marked as finished and PRVENTA points back to the new reception's key.
    for (int complemento : {0, 1}) {
        const auto c = cabecera(QStringLiteral("000300000002X"), complemento);
        EXPECT_NE(c.value(QStringLiteral("FINALIZADA")).CDbl(), 0) << complemento;
        EXPECT_EQ(c.value(QStringLiteral("PRVENTA")).textoNoNulo(), Clave) << complemento;
    }
    EXPECT_EQ(contador(), 8);

    // Kept numbering with a quote of that number: refused before anything is written.
    auto g = nueva();
    // With this flag the new reception takes the number of the associated one, 0003-00000002 X,
    // instead of the book's. A quote already has that key, so the save must stop.
    g->mRecMismaNumeracion = true;
    g->Texto(QStringLiteral("NROCOMPROBANTEASOCIADO")) = QStringLiteral("000300000002X");
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        g->ActualizarDatos();
        EXPECT_EQ(
            dialogos->ultimo().texto,
            QStringLiteral("El PR 000300000002X YA EXISTE, NO SE PUEDE MANTENER LA MISMA NUMERACION QUE LA "
                           "RECEPCION\r\nDeberá renumerar la REC o el PR"));
    }
    EXPECT_TRUE(g->mError);
    // The refusal leaves the form with the number it took over, and its box locked.
    EXPECT_EQ(g->Texto(QStringLiteral("NUMERO")), QStringLiteral("00000002"));
    EXPECT_FALSE(g->Campo(QStringLiteral("NUMERO")).Enabled);
    // The two complements seeded above and the reception of the first half; the refused one added
    // nothing.
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE TC = 'REC'")), 3);
}

TEST_F(GrabarRecepcion, LaBajaAnulaTodosLosComplementosEnUnaTransaccionYDejaUnaRecepcionEnBlanco)
{
    nueva()->ActualizarDatos();
    // A second complement of the same reception, a charge on it, and a charge on another reception
    // that must survive the annulment.
    for (const char *sql :
         {"INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('REC', '000300000007X', 1)",
          "INSERT INTO V_MV_CREALES_APLICACION (IdCargo, TC, IdComprobante, IdComplemento, Importe) VALUES "
          "(4, "
          "'REC', '000300000007X', 0, 50)",
          "INSERT INTO V_MV_CREALES_APLICACION (IdCargo, TC, IdComprobante, IdComplemento, Importe) VALUES "
          "(4, "
          "'REC', '000300000009X', 0, 20)"})
        ejecutar(*db, QString::fromUtf8(sql));
    // Opens the stored reception for a change. PEsModificacionCpte is set before Form_Load here,
    // and the boxes are filled after Inicializa.
    const auto abrir = [&] {
        auto f = formulario();
        f->PEsModificacionCpte = true;
        f->Form_Load();
        f->Inicializa();
        f->mModificacion = true;
        f->Texto(QStringLiteral("SUCURSAL")) = QStringLiteral("0003");
        f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000007");
        f->Texto(QStringLiteral("LETRA")) = QStringLiteral("X");
        f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Sur");
        return f;
    };
    // A header whose ANULADA is NULL does not satisfy the comparison, so rows inserted without
    // that column count as not annulled.
    const auto anuladas = [&] {
        return cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE TC = 'REC' AND ANULADA <> 0"));
    };
    {
        auto f = abrir();
        DialogosDePrueba dialogos;
        // Answers are used in the order they are queued. The second one replies to the question
        // whether to annul, so no there must leave everything as it was; the third closes the
        // notice.
        dialogos->responder(vbYes);
        dialogos->responder(vbNo);
        dialogos->responder(vbOK);
        QString borrar = QStringLiteral("BORRAR");
        f->UtilJix1_click(borrar);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Comprobante no fue anulado"));
    }
    EXPECT_EQ(anuladas(), 0);
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CREALES_APLICACION")), 2);

    auto f = abrir();
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbYes);
        dialogos->responder(vbYes);
        dialogos->responder(vbOK);
        QString borrar = QStringLiteral("BORRAR");
        f->UtilJix1_click(borrar);
        ASSERT_EQ(dialogos->vistos().size(), 3);
        EXPECT_EQ(dialogos->vistos()[1].texto, QStringLiteral("¿Realmente desea anular este comprobante?"));
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Comprobante fue anulado con éxito"));
    }
    // Both complements, although the form was opened on one reception number.
    EXPECT_EQ(anuladas(), 2);
    // The charge applied to this reception is gone; the one on 000300000009X is untouched.
    const auto cargos = filas(QStringLiteral("SELECT IdComprobante FROM V_MV_CREALES_APLICACION"));
    ASSERT_EQ(cargos.size(), 1);
    EXPECT_EQ(cargos[0].value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo(),
              QStringLiteral("000300000009X"));
    // The annulment adds one B for the whole reception, not one for each complement.
    EXPECT_EQ(acciones(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    // A blank reception on the form.
    EXPECT_FALSE(f->mBaja);
    EXPECT_TRUE(f->Texto(QStringLiteral("NOMBRE")).isEmpty());
}

TEST_F(GrabarRecepcion, LoQueLaGrabacionRechazaAntesDeEscribir)
{
    // The box to spoil, the text put in it and the exact message the save must answer with.
    struct Caso {
        const char *caja;
        const char *valor;
        const char *mensaje;
    };
    // The complement must be a whole number from end to end: "1a" is refused, not read as 1,
    // unlike the validity, where "30 días" passes. For the date, both a day that does not exist
    // and an empty box are refused.
    for (const Caso &c :
         {Caso{"IDCOMPLEMENTO", "1a", "El complemento del comprobante (1a) debe ser un número entero."},
          Caso{"IDCOMPLEMENTO", "0; DELETE FROM V_MV_CPTE",
               "El complemento del comprobante (0; DELETE FROM V_MV_CPTE) debe ser un número entero."},
          Caso{"Fecha", "31/02/2024", "La Fecha Ingresada no es válida!!!"},
          Caso{"Fecha", "", "La Fecha Ingresada no es válida!!!"}}) {
        SCOPED_TRACE(c.valor);
        // A fresh form each time, so each case has a single wrong box and mError cannot carry over
        // from the one before.
        auto f = nueva();
        f->Texto(QString::fromLatin1(c.caja)) = QString::fromLatin1(c.valor);
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f->ActualizarDatos();
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
        EXPECT_TRUE(f->mError);
    }
    // No mode: nothing at all.
    auto f = nueva();
    f->mAlta = false;
    {
        DialogosDePrueba dialogos;
        f->ActualizarDatos();
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
    EXPECT_FALSE(f->mError);
    // Checked once for all the attempts: no header of any type was written and the counter still
    // says 7.
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE")), 0);
    EXPECT_EQ(contador(), 7);
}

// For point of sale 9900 the number on the form is the one stored, and the quote book is not
// advanced.
TEST_F(GrabarRecepcion, ElPuntoDeVenta9900ConservaSuNumero)
{
    auto f = nueva();
    f->Texto(QStringLiteral("SUCURSAL")) = QStringLiteral("9900");
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000005");
    f->ActualizarDatos();
    ASSERT_FALSE(f->mError);
    // Called for its own expectation that exactly one header has this key; the row itself is not
    // needed.
    cabecera(QStringLiteral("990000000005X"));
    EXPECT_EQ(contador(), 7);
}

// Another workstation holds the quote books while it stores number 7: this one waits for them and
// stores the next number.
TEST_F(GrabarRecepcion, DosPuestosALaVezLaSegundaEsperaElTalonarioYTomaElSiguiente)
{
    // Everything up to the commit happens inside this transaction, which is what the other process
    // has to wait for.
    ADODB::Transaccion tx(db->gCnn());
    const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(
        QStringLiteral("PR"), QString(), QString(), QString(), ModGlobal::gUnidadNegocio, QString(), *db);
    ASSERT_TRUE(n.ok) << n.Mensaje.toStdString();
    ASSERT_EQ(n.Sucursal + n.Numero + n.Letra, Clave);
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, NOMBRE) VALUES ('REC', "
                            "'000300000007X', 0, 'primera')"));
    QString letra = n.Letra, aviso;
    ADODB::Guion registro;
    // Leaves the book at 8, the number after the one just stored. The statements are gathered in
    // registro and run by the Execute below.
    ASSERT_EQ(ast::ActualizaUltimoNumero(QStringLiteral("PR"), QStringLiteral("VADOZA"), n.Sucursal,
                                         QStringLiteral("8"), letra, registro, false, false, &aviso, *db),
              ast::Registro::Hecho);
    db->gCnn().Execute(registro);

    // Started while the transaction is still open. It runs the reception form in a process of its
    // own, with its own connection, and saves under the name "segunda".
    prueba::HijoConcurrente otro(base->cadena(), {QStringLiteral("grabar"), QStringLiteral("segunda")},
                                 QStringLiteral("kd_hijo_recepcion"));
    // The commit must wait until the child is known to be blocked; otherwise it could find the
    // books already free and take 8 without having waited for anything.
    ASSERT_TRUE(otro.esperarBloqueado());
    tx.commit();
    const QStringList lineas = otro.terminar();
    // The child builds this line from its form's boxes after the save, so it shows the number it
    // ended up with; the header read next confirms it in the database.
    EXPECT_TRUE(lineas.contains(QStringLiteral("grabado 000300000008X"))) << lineas.join(u'\n').toStdString();
    EXPECT_EQ(cabecera(QStringLiteral("000300000008X")).value(QStringLiteral("NOMBRE")).textoNoNulo(),
              QStringLiteral("segunda"));
    // Two steps from 7: this test's save left 8 and the child's left 9.
    EXPECT_EQ(contador(), 9);
}

} // namespace
