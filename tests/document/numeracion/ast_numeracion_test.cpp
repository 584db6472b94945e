// The next document number, the number proposal and the entry-existence check of module ast, on the
// engine of this run.
#include "db/modglobal_sesion.h"
#include "document/numeracion_prueba.h"

#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

using prueba::agotados;
using prueba::letra;

// What the next-number routine leaves.
struct Siguiente {
    QString sucursal, numero, letra;
    ADODB::Sentencia borraControl;
    bool modifica = false;
};

class Numeracion : public prueba::ConNumeracion {
protected:
    Siguiente siguiente(const QString &tc, bool verificaUsados = true, bool conservaTC = false,
                        const QString &letra_ = QStringLiteral("X"), const QString &sucursal = QString())
    {
        Siguiente s;
        s.sucursal = sucursal;
        s.letra = letra_;
        ast::Obtener_Nro_Comprobante(tc, s.sucursal, s.numero, s.letra, s.modifica, verificaUsados, QString(),
                                     QString(), conservaTC, &s.borraControl);
        return s;
    }
};

// NC numbered in FC's book: FC's counter proposes the number, NC's own documents move it on.
TEST_F(Numeracion, TipoQueNumeraEnElLibroDeOtro)
{
    ajuste("NUM_NC", " FC ");
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 10));
    libro("NC", 1, QStringLiteral("A"), letra("A", 1, 3));
    asiento("NC", "0001", "00000010", "A");
    asiento("NC", "0001", "00000015", "A");
    asiento("FC", "0001", "00000040", "A");
    EXPECT_EQ(ast::ObtieneTipoNumeracion(QStringLiteral("NC")), QStringLiteral("FC"));
    EXPECT_EQ(ast::ObtieneTipoNumeracion(QStringLiteral(" ND ")),
              QStringLiteral(" ND ")); // missing: as given
    ajuste("NUM_ND", "  ");
    EXPECT_EQ(ast::ObtieneTipoNumeracion(QStringLiteral("ND")), QStringLiteral("ND")); // blank: its own

    const QString tc = QStringLiteral("NC");
    Siguiente s;
    s.letra = QStringLiteral("A");
    ast::Obtener_Nro_Comprobante(tc, s.sucursal, s.numero, s.letra, s.modifica, true, QString(), QString(),
                                 false);
    EXPECT_EQ(tc, QStringLiteral("NC"));
    EXPECT_EQ(s.sucursal, QStringLiteral("0001"));
    EXPECT_EQ(s.numero, QStringLiteral("00000016"));

    // Keeping the type: NC's own book, and no setting read (one that would fail goes unread).
    ejecutar(*db, QStringLiteral("DROP TABLE TA_CONFIGURACION"));
    s = siguiente(QStringLiteral("NC"), false, true, QStringLiteral("A"));
    EXPECT_EQ(s.numero, QStringLiteral("00000003"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// Without the check, only the book choice runs: no document table is read.
TEST_F(Numeracion, SinVerificarNoLeeTablas)
{
    libro("CMV", 1, QStringLiteral("X"), letra("X", 1, 8));
    libro("VJ", 1, QStringLiteral("X"), letra("X", 1, 9));
    ejecutar(*db, QStringLiteral("DROP VIEW SS_MV_ASIENTOS"));
    ejecutar(*db, QStringLiteral("DROP VIEW VT_V_MV_Stock_Cons"));
    ejecutar(*db, QStringLiteral("DROP VIEW STK_SERIES_Y_LOTES"));
    ejecutar(*db, QStringLiteral("DROP VIEW C_RemitosPendientes"));
    ejecutar(*db, QStringLiteral("DROP VIEW CO_cptes_impagos"));
    ejecutar(*db, QStringLiteral("DROP VIEW CO_CPTES_CREDITOS_PENDIENTES"));
    for (const char *vista :
         {"LibroIvaVadoza", "v_cobranzasporusuario", "VT_CONSOLIDADO_CAJA", "libroivaventas"})
        ejecutar(*db, QStringLiteral("DROP VIEW %1").arg(QLatin1String(vista)));
    for (const char *tabla : {"MV_ASIENTOS", "MV_VIAJES", "C_MV_CPTE", "V_MV_STOCK"})
        ejecutar(*db, QStringLiteral("DROP TABLE %1").arg(QLatin1String(tabla)));
    Siguiente s = siguiente(QStringLiteral("CMV"), false);
    EXPECT_EQ(s.numero, QStringLiteral("00000008"));
    EXPECT_EQ(s.borraControl.texto, QString());
    s = siguiente(QStringLiteral("VJ"), false);
    EXPECT_EQ(s.numero, QStringLiteral("00000009"));
    // An empty type returns at once.
    s.sucursal = QStringLiteral("a");
    s.numero = QStringLiteral("b");
    s.letra = QStringLiteral("c");
    ast::Obtener_Nro_Comprobante(QString(), s.sucursal, s.numero, s.letra, s.modifica, true, QString(),
                                 QString(), false);
    EXPECT_EQ(s.sucursal + s.numero + s.letra, QStringLiteral("abc"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// Trips and the stock types: a stored number moves past the highest identifier of the series.
TEST_F(Numeracion, ViajesYStock)
{
    libro("VJ", 1, QStringLiteral("X"), letra("X", 1, 150));
    documento("MV_VIAJES", "VJ", "000100000150X");
    documento("MV_VIAJES", "VJ", "000100000157X");
    documento("MV_VIAJES", "VJ", "000200000900X"); // another point of sale
    documento("MV_VIAJES", "VJ", "000100000990A"); // another letter
    documento("MV_VIAJES", "RM", "000100000995X"); // another type
    Siguiente s = siguiente(QStringLiteral("vj"));
    EXPECT_EQ(s.sucursal, QStringLiteral("0001"));
    EXPECT_EQ(s.numero, QStringLiteral("00000158"));
    // A number that is not stored stands, though higher ones are.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 152"));
    EXPECT_EQ(siguiente(QStringLiteral("VJ")).numero, QStringLiteral("00000152"));

    libro("AJP", 1, QStringLiteral("X"), letra("X", 3, 7));
    documento("V_MV_STOCK", "AJP", "000300000007X");
    documento("V_MV_STOCK", "AJP", "000300000012X");
    EXPECT_EQ(siguiente(QStringLiteral("ajp")).numero, QStringLiteral("00000013"));
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 20 WHERE CODIGO = 'AJP'"));
    EXPECT_EQ(siguiente(QStringLiteral("AJP")).numero, QStringLiteral("00000020"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// Types numbered by their accounting entries.
TEST_F(Numeracion, NumerosConAsientos)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 321));
    libro("CBFP", 1, QStringLiteral("X"), letra("X", 1, 50));
    // An invoice without accounting lines stands, stored or not.
    documento("V_MV_CPTE", "FC", "000100000321A");
    EXPECT_EQ(siguiente(QStringLiteral("FC"), true, false, QStringLiteral("A")).numero,
              QStringLiteral("00000321"));
    // With lines, past the highest entry of the series.
    asiento("FC", "0001", "00000321", "A");
    asiento("FC", "0001", "00000330", "A");
    asiento("FC", "0002", "00000900", "A");
    EXPECT_EQ(siguiente(QStringLiteral("FC"), true, false, QStringLiteral("A")).numero,
              QStringLiteral("00000331"));

    // CBFP: accounting number 101; the series of V_MV_CPTE decides above it.
    asiento("CBFP", "0001", "00000050", "X");
    asiento("CBFP", "0001", "00000100", "X");
    struct Caso {
        const char *mayorDocumento;
        const char *numero;
    };
    const Caso casos[] = {
        {"000100000100X", "00000101"}, {"000100000101X", "00000102"}, {"000100000140X", "00000141"}};
    for (const Caso &c : casos) {
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'CBFP'"));
        documento("V_MV_CPTE", "CBFP", "000100000003X");
        documento("V_MV_CPTE", "CBFP", c.mayorDocumento);
        EXPECT_EQ(siguiente(QStringLiteral("CBFP")).numero, QString::fromLatin1(c.numero))
            << c.mayorDocumento;
    }
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Numeracion, OrdenesDeCompra)
{
    libro("OC", 1, QStringLiteral("X"), letra("X", 1, 40));
    EXPECT_EQ(siguiente(QStringLiteral("OC")).numero, QStringLiteral("00000040")); // not stored
    documento("C_MV_CPTE", "OC", "000100000040X");
    documento("C_MV_CPTE", "OC", "000100000038X");
    documento("C_MV_CPTE", "OC", "000199999999X");
    documento("C_MV_CPTE", "OC", "000200000070X");
    const Siguiente s = siguiente(QStringLiteral("OC"));
    EXPECT_EQ(s.numero, QStringLiteral("00000041"));
    EXPECT_EQ(s.borraControl.texto, QString());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// A type in none of the lists: its control row is not removed while the number is only proposed;
// the statement that removes it comes back for the save.
TEST_F(Numeracion, FilaDeControlParaElGuardado)
{
    libro("CMV", 1, QStringLiteral("X"), letra("X", 1, 8));
    libro("FC", 1, QStringLiteral("X"), letra("X", 1, 8));
    for (const char *tc : {"CMV", "FC"})
        ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES "
                                     "('%1', '0001', '00000008', 'X'), ('%1', '0001', '00000009', 'X')")
                          .arg(QLatin1String(tc)));
    const Siguiente s = siguiente(QStringLiteral("CMV"));
    EXPECT_EQ(s.numero, QStringLiteral("00000008"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CTROL_CPTE")), 4);
    ASSERT_FALSE(s.borraControl.texto.isEmpty());
    long filas = 0;
    db->EjecutaSentencia(s.borraControl, filas);
    EXPECT_EQ(filas, 1);
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = 'CMV' AND NUMERO = '00000008'")),
              0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CTROL_CPTE")), 3);
    // The types of the list get none.
    EXPECT_EQ(siguiente(QStringLiteral("FC")).borraControl.texto, QString());
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // One control row per type, point of sale, number and letter.
    EXPECT_THROW(
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) "
                                          "VALUES ('FC', '0001', '00000009', 'X')")),
        ErrorVB);
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC', '0001', "
                      "'00000009', 'A'), ('FC', '0002', '00000009', 'X'), ('NC', '0001', '00000009', 'X')"));
}

// No number past 99999999: an empty number and the used-up message.
TEST_F(Numeracion, SerieSinLugar)
{
    libro("VJ", 1, QStringLiteral("X"), letra("X", 1, 99999999, 100000000));
    libro("TRP", 1, QStringLiteral("X"), letra("X", 1, 5));
    libro("OC", 1, QStringLiteral("X"), letra("X", 1, 5));
    documento("MV_VIAJES", "VJ", "000199999999X");
    asiento("TRP", "0001", "00000005", "X");
    asiento("TRP", "0001", "99999999", "X");
    documento("C_MV_CPTE", "OC", "000100000005X");
    documento("C_MV_CPTE", "OC", "000199999998X");
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    Siguiente s = siguiente(QStringLiteral("vj"));
    EXPECT_EQ(s.sucursal, QStringLiteral("0001"));
    EXPECT_EQ(s.numero, QString());
    s = siguiente(QStringLiteral("TRP"));
    EXPECT_EQ(s.numero, QString());
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].texto, agotados(QStringLiteral("vj")));
    EXPECT_EQ(dialogos->vistos()[1].texto, agotados(QStringLiteral("TRP")));
    // The purchase orders' series stops below 99999999: its last number still fits.
    EXPECT_EQ(siguiente(QStringLiteral("OC")).numero, QStringLiteral("99999999"));
}

// An error inside a rule: Ignore goes on with the next statement, Abort returns at once. The trips
// cannot be read; while the routine's box waits they come back with a higher stored number.
TEST_F(Numeracion, ErrorEnUnaReglaIgnorarOAbortar)
{
    libro("VJ", 1, QStringLiteral("X"), letra("X", 1, 150));
    const auto restituir = [this] {
        ejecutar(*db,
                 QStringLiteral("CREATE TABLE MV_VIAJES (TC varchar(4) NOT NULL, IDCOMPROBANTE varchar(13) "
                                "NOT NULL)"));
        documento("MV_VIAJES", "VJ", "000100000157X");
    };
    struct Caso {
        int respuesta;
        const char *numero;
    };
    for (const Caso c : {Caso{vbIgnore, "00000158"}, Caso{vbAbort, "00000150"}}) {
        ejecutar(*db, QStringLiteral("DROP TABLE MV_VIAJES"));
        dialogos->limpiar();
        dialogos->responder(vbIgnore); // the data layer's box: the query stays closed
        dialogos->responder(c.respuesta);
        dialogos->antesDeCaja(dialogos->cajas() + 2, restituir);
        const QString tc = QStringLiteral("VJ");
        Siguiente s;
        s.letra = QStringLiteral("X");
        ast::Obtener_Nro_Comprobante(tc, s.sucursal, s.numero, s.letra, s.modifica, true, QString(),
                                     QString(), false);
        EXPECT_EQ(s.numero, QString::fromLatin1(c.numero)) << c.respuesta;
        EXPECT_EQ(tc, QStringLiteral("VJ"));
        ASSERT_EQ(dialogos->vistos().size(), 2);
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Obtener_Nro_Comprobante")))
            << dialogos->vistos()[1].titulo.toStdString();
    }
}

// ---- Number proposal ----------------------------------------------------------------------------

class Propuesta : public prueba::ConNumeracion {
protected:
    bool proponer(const QString &tc, const QString &sucursal, const QString &letra_, bool contable = false,
                  const QString &unegocio = QString())
    {
        return ast::ProponeNumeroComprobante(tc, sucursal, letra_, numero, contable, unegocio);
    }
    QString numero = QStringLiteral("sin tocar");
};

TEST_F(Propuesta, LibroDelPuntoDeVenta)
{
    libro("FC", 1, QStringLiteral("AB"), letra("A", 2, 57) + letra("B", 2, 0));
    EXPECT_TRUE(proponer(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A")));
    EXPECT_EQ(numero, QStringLiteral("00000057"));
    EXPECT_TRUE(proponer(QStringLiteral("FC"), QStringLiteral("2"), QStringLiteral("B")));
    EXPECT_EQ(numero, QStringLiteral("00000000"));

    struct Caso {
        const char *tc, *sucursal, *letra;
        bool respuesta;
    };
    const Caso casos[] = {
        {"FC", "9900", "A", true},  // no book, but 9900
        {"FC", "0003", "A", false}, // no book of the point of sale
        {"RM", "0002", "A", false}, // no row for the type
        {"RM", "9900", "A", true},  //
        {"FC", "0002", " ", true},  // blank letter: no number
        {"FC", "0002", "Z", true},  // no counter column for the letter
        {"FC", "0002", "A'", true}, //
    };
    for (const Caso &c : casos) {
        numero = QStringLiteral("sin tocar");
        EXPECT_EQ(proponer(QString::fromLatin1(c.tc), QString::fromLatin1(c.sucursal),
                           QString::fromLatin1(c.letra), true),
                  c.respuesta)
            << c.tc << " " << c.sucursal << " '" << c.letra << "'";
        EXPECT_EQ(numero, QStringLiteral("sin tocar")) << c.tc << " " << c.sucursal << " '" << c.letra << "'";
    }
    // The point of sale enters the statements as its number: SQL words after it are not read.
    EXPECT_TRUE(proponer(QStringLiteral("FC"), QStringLiteral("0002 OR 1=1"), QStringLiteral("A")));
    EXPECT_EQ(numero, QStringLiteral("00000057"));
    numero = QStringLiteral("sin tocar");
    EXPECT_FALSE(proponer(QStringLiteral("FC"), QStringLiteral("x; DELETE FROM V_TA_CPTE"),
                          QStringLiteral("A"), true, QStringLiteral("1');--")));
    EXPECT_EQ(numero, QStringLiteral("sin tocar"));
    EXPECT_FALSE(proponer(QStringLiteral("FC"), QStringLiteral("1e999"), QStringLiteral("A")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_TA_CPTE")), 1);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Propuesta, NumeracionExterna)
{
    libro("FCE", 1, QStringLiteral("A"), letra("A", 7, 57) + prueba::columna("Externo", "'S'"),
          QStringLiteral("'   3'"));
    EXPECT_TRUE(proponer(QStringLiteral("FCE"), QStringLiteral("0001"), QStringLiteral("A"), true,
                         QStringLiteral("9")));
    EXPECT_EQ(numero, QStringLiteral("sin tocar"));
    // A false word is not external.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET Externo = 'no'"));
    EXPECT_FALSE(proponer(QStringLiteral("FCE"), QStringLiteral("0001"), QStringLiteral("A"), true,
                          QStringLiteral("9")));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Propuesta, NumeroDeLosAsientos)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 57));
    EXPECT_TRUE(proponer(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("A"), true));
    EXPECT_EQ(numero, QStringLiteral("00000057")); // no accounting line for that number
    asiento("FC", "0001", "00000057", "A");
    asiento("FC", "0001", "00000120", "A");
    asiento("FC", "0001", "00000999", "B");
    EXPECT_TRUE(proponer(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("A"), true));
    EXPECT_EQ(numero, QStringLiteral("00000121"));
    EXPECT_TRUE(proponer(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("A"), false));
    EXPECT_EQ(numero, QStringLiteral("00000057"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Propuesta, UnidadDeNegocio)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 11), QStringLiteral("NULL"));
    libro("FC", 2, QStringLiteral("A"), letra("A", 2, 22), QStringLiteral("''"));
    libro("FC", 3, QStringLiteral("A"), letra("A", 3, 33), QStringLiteral("'   4'"));
    const QString aviso =
        QStringLiteral("La unidad de negocio actual es distinta al punto de venta utilizado");
    struct Caso {
        const char *sucursal, *unidad;
        bool respuesta;
    };
    const Caso casos[] = {
        {"0001", "4", true},  // a null unit fits every unit
        {"0003", "4", true},  // the book's own unit
        {"0003", "5", false}, // another unit's book
        {"0002", "4", false}, // an empty-text unit fits no unit given
        {"0002", "", true},   // no unit: no check
        {"9900", "4", true},  // no book: the check is not made
        {"0003", "4' OR '1'='1", false},
    };
    for (const Caso &c : casos) {
        dialogos->limpiar();
        if (!c.respuesta)
            dialogos->responder(vbOK);
        EXPECT_EQ(proponer(QStringLiteral("FC"), QString::fromLatin1(c.sucursal), QStringLiteral("A"), false,
                           QString::fromLatin1(c.unidad)),
                  c.respuesta)
            << c.sucursal << " " << c.unidad;
        ASSERT_EQ(dialogos->vistos().size(), c.respuesta ? 0 : 1) << c.sucursal << " " << c.unidad;
        if (!c.respuesta) {
            EXPECT_EQ(dialogos->ultimo().texto, aviso);
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
            EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
        }
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_TA_CPTE")), 3);
}

// ---- Accounting entry of a document -------------------------------------------------------------

TEST_F(Numeracion, ExisteAsientoComprobante)
{
    asiento("FC", "0001", "00000123", "A", 3, 125, "1.1.01");
    asiento("FC", "0001", "00000123", "A", 3, 125, "4.1.01");
    struct Caso {
        const char *tc, *sucursal, *numero, *letra, *cuenta;
        bool existe;
    };
    const Caso casos[] = {
        {"FC", "0001", "00000123", "A", "", true},       {"fc ", "0001", "00000123", "a", "", true},
        {"FC", "0001", "00000123", "A", "4.1.01", true}, {"FC", "0001", "00000123", "A", "2.1.01", false},
        {"FC", "0001", "00000124", "A", "", false},      {"NC", "0001", "00000123", "A", "", false},
        {"FC", "0002", "00000123", "A", "", false},      {"FC", "0001", "00000123", "A'", "", false},
    };
    for (const Caso &c : casos) {
        for (bool sinBloqueo : {true, false}) {
            QString referencia = QStringLiteral("antes");
            EXPECT_EQ(
                ast::ExisteAsientoComprobante(QString::fromLatin1(c.tc), QString::fromLatin1(c.sucursal),
                                              QString::fromLatin1(c.numero), QString::fromLatin1(c.letra),
                                              referencia, QString::fromLatin1(c.cuenta), sinBloqueo),
                c.existe)
                << c.tc << c.numero << c.letra << c.cuenta;
            EXPECT_EQ(referencia, c.existe ? QStringLiteral("03 - 000125") : QStringLiteral("antes"));
        }
    }
    // Confidential accounting: users who are not administrators read the shared view.
    ModGlobal::gConfidencialidad = true;
    QString referencia;
    EXPECT_TRUE(ast::ExisteAsientoComprobante(QStringLiteral("FC"), QStringLiteral("0001"),
                                              QStringLiteral("00000123"), QStringLiteral("A"), referencia));
    // "OC" never has one, and no query runs.
    asiento("OC", "0001", "00000001", "X");
    ejecutar(*db, QStringLiteral("DROP VIEW SS_MV_ASIENTOS"));
    for (const char *vista :
         {"LibroIvaVadoza", "v_cobranzasporusuario", "VT_CONSOLIDADO_CAJA", "libroivaventas"})
        ejecutar(*db, QStringLiteral("DROP VIEW %1").arg(QLatin1String(vista)));
    ejecutar(*db, QStringLiteral("DROP TABLE MV_ASIENTOS"));
    EXPECT_FALSE(ast::ExisteAsientoComprobante(QStringLiteral(" oc"), QStringLiteral("0001"),
                                               QStringLiteral("00000001"), QStringLiteral("X"), referencia,
                                               QString(), true));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

} // namespace
