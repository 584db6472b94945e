// The article picker's saved load drafts and purchase requests on both engines: a save that replaces
// a draft of the same name, a refused batch rolled back and logged, the load through the validation,
// the request number from the books and the request's rows in one transaction.
#include "articles/picker/borradores_consulta.h"
#include "articles/picker/consulta_articulos.h"

#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/stock/stock.h"
#include "platform/tozijix2.h"
#include "util/globales.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/fecha_servidor_prueba.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using ConsArticulos::ResultadoBorrador;

// Fixture for the draft tests: a picker with a laid-out grid and two known articles on a fresh
// schema. One code holds a quote, so the saves and loads that use it also check how texts are
// quoted in the statements.
class BorradoresConsulta : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // Setting the stock lookup returns the one in force, which TearDown puts back. The
        // replacement reports 0 for any article, so the validation during a load does not depend
        // on stock data.
        stockAntesBorrador = Stock::fijarControlStock(
            [](const QString &, const QString &, const QString &, double &stock) { stock = 0; });
        c.MSFlexGrid2.setCols(120);
        vaciarGrilla();
        for (const char *codigo : {"A1", "B'2"})
            ejecutar(
                "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, IdUnidad) VALUES (?, ?, "
                "0, 'UN')",
                {::Valor(
                     ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), ToziJix2::AnchoCodigoArticulo)),
                 ::Valor(QStringLiteral("ART ") + QLatin1String(codigo))});
    }
    void TearDown() override
    {
        Stock::fijarControlStock(std::move(stockAntesBorrador));
        ConEsquema::TearDown();
    }
    // Errors are not caught here, so a refused statement ends the test at that point.
    void ejecutar(const char *texto, const QList<::Valor> &valores = {})
    {
        db->gCnn().Execute(QString::fromUtf8(texto), valores);
    }
    // The grid as laid out: its header row and one empty row.
    void vaciarGrilla()
    {
        c.MSFlexGrid2.setRows(2);
        // The cells are cleared one by one because row 1 may still hold a line from an earlier
        // grilla() call.
        for (int col = 0; col < c.MSFlexGrid2.Cols(); ++col)
            c.MSFlexGrid2.setTextMatrix(1, col, QString());
        c.MSFlexGrid2.setRow(1);
    }
    // Rows code|quantity|unit|description, then the spare empty row.
    void grilla(const QStringList &filasGrilla)
    {
        GrillaFlex &g = c.MSFlexGrid2;
        // Two rows more than the texts: the header and the spare one. Three texts give five rows,
        // with lines in 1 to 3 and row 4 empty. Clearing starts at row 1 and leaves the header
        // alone.
        g.setRows(int(filasGrilla.size()) + 2);
        for (int f = 1; f < g.Rows(); ++f)
            for (int col = 0; col < g.Cols(); ++col)
                g.setTextMatrix(f, col, QString());
        for (qsizetype i = 0; i < filasGrilla.size(); ++i) {
            // Fields missing at the end of a text become empty cells, since value() returns an
            // empty string past the end. "A1|1|UN" has no description, and "|7|UN" is a row
            // without a code.
            const QStringList p = filasGrilla[i].split(u'|');
            g.setTextMatrix(int(i) + 1, ColArticulo::Codigo, p.value(0));
            g.setTextMatrix(int(i) + 1, ColArticulo::Cantidad, p.value(1));
            g.setTextMatrix(int(i) + 1, ColArticulo::Unidad, p.value(2));
            g.setTextMatrix(int(i) + 1, ColArticulo::Descripcion, p.value(3));
        }
    }
    ResultadoBorrador guardar(const char *nombre, const char *detalle)
    {
        return ConsArticulos::GuardarBorrador(c.MSFlexGrid2, QString::fromUtf8(nombre),
                                              QString::fromUtf8(detalle));
    }
    // The lines of a draft as code|quantity|unit, in their order.
    QStringList lineas(int numero)
    {
        QStringList r;
        // Column names are looked up in capitals whatever their case in the query. The quantity
        // goes through a double so that both engines give the same text, such as 2 or -3,5,
        // however many decimals they store.
        for (const auto &f :
             filas(QStringLiteral("SELECT IdArticulo, Cantidad, IdUnidad FROM V_CPTES_MODELO_DET "
                                  "WHERE IdCpteModelo = %1 ORDER BY IdRenglon")
                       .arg(numero)))
            r << f[QStringLiteral("IDARTICULO")].texto() + u'|' +
                     ::Valor(f[QStringLiteral("CANTIDAD")].CDbl()).texto() + u'|' +
                     f[QStringLiteral("IDUNIDAD")].texto();
        return r;
    }
    // Makes inserts into the table fail where the condition holds: an SQLite trigger, or a PostgreSQL
    // check of the opposite condition.
    void rechazar(const char *tabla, const char *columna, const char *patron)
    {
        const QString t = QString::fromLatin1(tabla), col = QString::fromLatin1(columna),
                      p = QString::fromLatin1(patron);
        // The pattern is matched with LIKE, which by default ignores the case of ASCII letters in
        // SQLite but not in PostgreSQL. Patterns and the rows meant to fail are both written in
        // capitals, so the two engines refuse the same rows.
        if (base->motor() == SqlDialecto::Motor::SQLite) {
            const QString nombre = QStringLiteral("rechazo_borradores");
            {
                // The trigger is created over a second connection to the same database file. The
                // inner block destroys the query and the connection object before removeDatabase,
                // because Qt warns and breaks the queries of a connection removed while still in
                // use.
                QSqlDatabase q = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
                q.setDatabaseName(base->nombre());
                ASSERT_TRUE(q.open());
                QSqlQuery s(q);
                // ABORT undoes the refused insert and reports an error but leaves an open
                // transaction open, so undoing the rest of the batch falls to the code under test.
                // The three texts go in with one arg() call, which does not read percent signs in
                // the pattern as place markers.
                ASSERT_TRUE(
                    s.exec(QStringLiteral("CREATE TRIGGER rechazo_%1 BEFORE INSERT ON %1 WHEN NEW.%2 LIKE "
                                          "'%3' BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END")
                               .arg(t, col, p)))
                    << s.lastError().text().toStdString();
            }
            QSqlDatabase::removeDatabase(nombre);
            return;
        }
        // PostgreSQL checks the rows already in the table when the constraint is added, so no
        // stored row may match the pattern at that moment. The table is part of the constraint's
        // name, which lets one test restrict two tables.
        db->gCnn().Execute(
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT CK_RECHAZO_%1 CHECK (%2 NOT LIKE '%3')")
                .arg(t, col, p));
    }

    ConsultaArticulos c;
    Stock::ConsultaStock stockAntesBorrador;
};

TEST_F(BorradoresConsulta, GuardarReemplazaElBorradorDelMismoNombre)
{
    DialogosDePrueba dialogos;
    // The third row has a quantity and a unit but an empty code, to prove that the code decides
    // whether a row is stored.
    grilla({QStringLiteral("A1|2|UN"), QStringLiteral("B'2|-3,5|CJ"), QStringLiteral("|7|UN")});
    EXPECT_EQ(guardar("  Mi 'Borrador' ", " notas de O'Hara "), ResultadoBorrador::Guardado);
    const auto cab = filas(QStringLiteral("SELECT * FROM V_CPTES_MODELO_CAB"));
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0][QStringLiteral("IDCPTEMODELO")].CLng(), 1);
    EXPECT_EQ(cab[0][QStringLiteral("NOMBRE")].texto(), QStringLiteral("Mi 'Borrador'"));
    EXPECT_EQ(cab[0][QStringLiteral("DETALLE")].texto(), QStringLiteral("notas de O'Hara"));
    EXPECT_EQ(cab[0][QStringLiteral("TCDEFAULT")].texto(), QStringLiteral("@@@@"));
    EXPECT_EQ(cab[0][QStringLiteral("ANCLARALMENU")].texto(), QStringLiteral("0"));
    // These columns must hold an empty text and not a null. textoNoNulo() alone would not show the
    // difference, hence the check with esNull() first.
    for (const char *vacia : {"DEPOSITOORIGEN", "DEPOSITODESTINO", "IDMOTIVOSTOCK"}) {
        EXPECT_FALSE(cab[0][QString::fromLatin1(vacia)].esNull()) << vacia;
        EXPECT_EQ(cab[0][QString::fromLatin1(vacia)].textoNoNulo(), QString()) << vacia;
    }
    // The row with an empty code cell and the spare row are not stored.
    const QString a1 = ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25);
    const QString b2 = ToziJix2::CodigoFormateado(QStringLiteral("B'2"), 25);
    // Codes are stored at 25 characters and units at four, both right-aligned, so UN becomes two
    // blanks and UN. A negative quantity is kept with its sign on saving.
    EXPECT_EQ(lineas(1), (QStringList{a1 + QStringLiteral("|2|  UN"), b2 + QStringLiteral("|-3,5|  CJ")}));

    // A second new name takes the next number.
    grilla({QStringLiteral("A1|1|UN")});
    EXPECT_EQ(guardar("OTRO", ""), ResultadoBorrador::Guardado);
    EXPECT_EQ(filas(QStringLiteral("SELECT IdCpteModelo FROM V_CPTES_MODELO_CAB WHERE NOMBRE = 'OTRO'"))
                  .value(0)
                  .value(QStringLiteral("IDCPTEMODELO"))
                  .CLng(),
              2);

    // The first name again (blanks at its ends and letter case aside): its number, new notes and only
    // the present lines.
    grilla({QStringLiteral("B'2|4|UN")});
    EXPECT_EQ(guardar(" mi 'borrador'", "otra nota"), ResultadoBorrador::Guardado);
    // Still two headers: the save found draft 1 under its name in other letter case and wrote over
    // it instead of adding a third.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_CPTES_MODELO_CAB")).size(), 2);
    EXPECT_EQ(filas(QStringLiteral("SELECT DETALLE FROM V_CPTES_MODELO_CAB WHERE IdCpteModelo = 1"))
                  .value(0)
                  .value(QStringLiteral("DETALLE"))
                  .texto(),
              QStringLiteral("otra nota"));
    // Draft 1 had two lines and now has the single new one, so the old lines were deleted first.
    // Draft 2 keeps its line, which shows that the delete goes by number.
    EXPECT_EQ(lineas(1), QStringList{b2 + QStringLiteral("|4|  UN")});
    EXPECT_EQ(lineas(2), QStringList{a1 + QStringLiteral("|1|  UN")});

    // Only the empty row: a header without lines.
    vaciarGrilla();
    EXPECT_EQ(guardar("VACIO", "sin lineas"), ResultadoBorrador::Guardado);
    EXPECT_TRUE(lineas(3).isEmpty());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    // The grid is left as it was.
    EXPECT_EQ(c.MSFlexGrid2.Rows(), 2);

    // A blank name is refused and writes nothing.
    dialogos->responder(vbOK);
    EXPECT_EQ(guardar("   ", "x"), ResultadoBorrador::SinNombre);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe asignarle un nombre para poder grabar"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_CPTES_MODELO_CAB")).size(), 3);
}

TEST_F(BorradoresConsulta, UnLoteRechazadoDejaElBorradorComoEstabaYQuedaEnAuxErr)
{
    DialogosDePrueba dialogos;
    grilla({QStringLiteral("A1|2|UN")});
    ASSERT_EQ(guardar("DRAFT", "primera"), ResultadoBorrador::Guardado);
    // The restriction comes after the first save, so that a good draft exists for the failed save
    // to leave intact.
    rechazar("V_CPTES_MODELO_DET", "IdArticulo", "%RECHAZADO%");
    // The first line is accepted and the second refused. By then the old header and lines are
    // deleted and new ones inserted, so the checks below hold only if the whole batch is undone.
    grilla({QStringLiteral("B'2|1|UN"), QStringLiteral("RECHAZADO|1|UN")});
    dialogos->responder(vbOK);
    EXPECT_EQ(guardar("DRAFT", "segunda"), ResultadoBorrador::Fallido);
    // Nothing of the batch stays: the old header and line are there.
    EXPECT_EQ(filas(QStringLiteral("SELECT DETALLE FROM V_CPTES_MODELO_CAB"))
                  .value(0)
                  .value(QStringLiteral("DETALLE"))
                  .texto(),
              QStringLiteral("primera"));
    EXPECT_EQ(lineas(1),
              QStringList{ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25) + QStringLiteral("|2|  UN")});
    // One log row: the batch text as the statements read, the first native number, the message.
    const auto log = filas(QStringLiteral("SELECT * FROM AUX_ERR"));
    ASSERT_EQ(log.size(), 1);
    // The logged text is compared with its exact control characters, as the statements are joined
    // with carriage returns. It names number 1, the number of the draft being replaced, and shows
    // values in place with quotes doubled, so B'2 reads B''2.
    const QString lote = log[0][QStringLiteral("SQL")].texto();
    EXPECT_TRUE(
        lote.startsWith(QStringLiteral("BEGIN TRANSACTION \r\r\r\n\rDELETE V_CPTES_MODELO_CAB WHERE "
                                       "IdCpteModelo = 1\rDELETE V_CPTES_MODELO_DET WHERE IdCpteModelo = 1\r"
                                       "INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo,nombre,DETALLE,")))
        << lote.toStdString();
    EXPECT_TRUE(lote.contains(QStringLiteral(" B''2',1,'  UN')"))) << lote.toStdString();
    EXPECT_TRUE(lote.endsWith(QStringLiteral(",'  UN')\r"))) << lote.toStdString();
    const DialogoVisto aviso = dialogos->ultimo();
    EXPECT_EQ(aviso.titulo, QStringLiteral("Aviso al Operador!"));
    EXPECT_EQ(aviso.icono, vbCritical);
    // The native error number differs between engines, so the test takes it from the log row and
    // expects the message to open with it, followed by " : ".
    const QString nativo = QString::number(log[0][QStringLiteral("ERROR")].CLng());
    EXPECT_TRUE(aviso.texto.startsWith(nativo + QStringLiteral(" : "))) << aviso.texto.toStdString();
    EXPECT_TRUE(aviso.texto.endsWith(QStringLiteral("\r\n")));
    // The log keeps the first 250 characters of the message shown, so a longer engine message is
    // cut there but not in the dialog.
    EXPECT_EQ(log[0][QStringLiteral("DESCRIPCION")].texto(), aviso.texto.left(250));
    // Nothing stays open on the connection.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

TEST_F(BorradoresConsulta, CargarPasaCadaCodigoPorLaValidacion)
{
    DialogosDePrueba dialogos;
    ejecutar("INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo, NOMBRE, DETALLE) VALUES (4, 'CARGA', ' notas ')");
    // The lines are written straight to the tables to get cases the grid may not produce: a
    // negative quantity, an article that does not exist and, in the third line, a unit without
    // padding.
    ejecutar("INSERT INTO V_CPTES_MODELO_DET (IdCpteModelo, IdArticulo, Cantidad, IdUnidad) VALUES "
             "(4, '                       A1', -2.5, '  CJ')");
    ejecutar("INSERT INTO V_CPTES_MODELO_DET (IdCpteModelo, IdArticulo, Cantidad, IdUnidad) VALUES "
             "(4, '                    BORRADO', 3, '  UN')");
    ejecutar("INSERT INTO V_CPTES_MODELO_DET (IdCpteModelo, IdArticulo, Cantidad, IdUnidad) VALUES "
             "(4, '                      B''2', 1, 'UN')");
    ejecutar("INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo, NOMBRE, DETALLE) VALUES (5, 'SOLA', '')");

    // An unknown name and a blank one both give no draft, without a message. The next call finds
    // CARGA from " carga ", so outer blanks and letter case do not count.
    EXPECT_FALSE(ConsArticulos::LeerBorrador(QStringLiteral("NADIE")).has_value());
    EXPECT_FALSE(ConsArticulos::LeerBorrador(QStringLiteral("  ")).has_value());
    const auto b = ConsArticulos::LeerBorrador(QStringLiteral(" carga "));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->numero, 4);
    EXPECT_EQ(b->nombre, QStringLiteral("CARGA"));
    EXPECT_EQ(b->detalle.trimmed(), QStringLiteral("notas"));
    QStringList avisos;
    // The validation's messages arrive through this callback and not as dialogs, which is why the
    // test ends by checking that no dialog was shown.
    c.CargarLineasBorrador(*b, [&](const QString &m) { avisos << m; });
    const GrillaFlex &g = c.MSFlexGrid2;
    // Three lines and the header make four rows: unlike a pick, a load leaves no spare row, and
    // the current row is the last one loaded.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Row(), 3);
    // The stored -2.5 comes back as 2,5 because loading drops the sign. The line of the missing
    // article is not skipped: it keeps its code, unit and quantity and has an empty description.
    // Padded codes and units are shown without their blanks.
    const struct {
        int fila;
        const char *codigo, *descripcion, *unidad, *cantidad;
    } esperadas[] = {
        {1, "A1", "ART A1", "CJ", "2,5"},
        {2, "BORRADO", "", "UN", "3"},
        {3, "B'2", "ART B'2", "UN", "1"},
    };
    for (const auto &e : esperadas) {
        SCOPED_TRACE(e.fila);
        EXPECT_EQ(g.TextMatrix(e.fila, ColArticulo::Codigo), QString::fromUtf8(e.codigo));
        EXPECT_EQ(g.TextMatrix(e.fila, ColArticulo::Descripcion), QString::fromUtf8(e.descripcion));
        EXPECT_EQ(g.TextMatrix(e.fila, ColArticulo::Unidad), QString::fromUtf8(e.unidad));
        EXPECT_EQ(g.TextMatrix(e.fila, ColArticulo::Cantidad), QString::fromUtf8(e.cantidad));
    }
    // The deleted article's refusal, once.
    EXPECT_EQ(avisos, QStringList{QStringLiteral("El Código Informado no es Correcto")});

    // A draft without lines leaves the laid-out grid empty.
    vaciarGrilla();
    const auto sola = ConsArticulos::LeerBorrador(QStringLiteral("SOLA"));
    ASSERT_TRUE(sola.has_value());
    c.CargarLineasBorrador(*sola, [&](const QString &m) { avisos << m; });
    // Without lines the row count does not shrink to the header alone; the empty row stays ready
    // for the next pick.
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_TRUE(g.TextMatrix(1, ColArticulo::Codigo).isEmpty());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// ---- Purchase requests ----------------------------------------------------------------------------

class SolicitudesCompra : public BorradoresConsulta {
protected:
    void SetUp() override
    {
        BorradoresConsulta::SetUp();
        // The user and the business unit are globals that a request stores in its rows. They are
        // fixed here so the stored values can be compared, and restored in TearDown before the
        // base fixture closes.
        usuarioAntes = ModGlobal::gUsuarioLogeado;
        unidadAntes = ModGlobal::gUnidadNegocio;
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gUnidadNegocio = QString();
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado = usuarioAntes;
        ModGlobal::gUnidadNegocio = unidadAntes;
        BorradoresConsulta::TearDown();
    }
    // Adds one book of a voucher type for a branch. The tests vary the type and the branch, as
    // these two decide the first four digits of a request number.
    void libro(const char *tipo, int sucursal, int ultimo = 1, int hasta = 99999999)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, X_SUC_DEFAULT, "
                           "X_ULTIMO_NRO, X_NRO_HASTA) VALUES (?, 1, 'X', ?, ?, ?)"),
            {::Valor(QString::fromLatin1(tipo)), ::Valor(sucursal), ::Valor(ultimo), ::Valor(hasta)});
    }
    // A header with nothing but its number is enough here, since the next sequence is worked out
    // from the numbers already stored.
    void solicitud(const char *numero)
    {
        ejecutar("INSERT INTO SOLICITUDCPRA (NROSOLICITUD) VALUES (?)",
                 {::Valor(QString::fromLatin1(numero))});
    }
    // Joins the parts as they are stored: four digits of branch, eight of sequence and the letter,
    // so 0001, 00000042 and X read 000100000042X. The result of the call is ignored; the used-up
    // case checks it separately.
    QString siguiente()
    {
        QString suc, sec, letra;
        ConsArticulos::AsignaNroComprobanteSC(suc, sec, letra);
        return suc + sec + letra;
    }
    QString usuarioAntes, unidadAntes;
};

TEST_F(SolicitudesCompra, NumeroDesdeLosTalonarios)
{
    DialogosDePrueba dialogos;
    // No books at all: "0001".
    EXPECT_EQ(siguiente(), QStringLiteral("000100000001X"));
    solicitud("000100000041X");
    EXPECT_EQ(siguiente(), QStringLiteral("000100000042X"));
    // "CC" books, then "RM" ones before them, then "FC" ones before those.
    libro("CC", 5);
    // The books are added from the lowest rank to the highest, so each addition must change the
    // branch: 0005, then 0002, then 0003. Added the other way round, the first one would win
    // throughout and the ranking would go untested.
    EXPECT_EQ(siguiente(), QStringLiteral("000500000001X"));
    libro("RM", 2);
    EXPECT_EQ(siguiente(), QStringLiteral("000200000001X"));
    libro("FC", 3);
    EXPECT_EQ(siguiente(), QStringLiteral("000300000001X"));
    solicitud("000300000007X");
    // This request belongs to branch 0004. Its higher sequence must not count for branch 0003,
    // where 7 is the highest and 8 comes next.
    solicitud("000400000099X");
    EXPECT_EQ(siguiente(), QStringLiteral("000300000008X"));
    // The last sequence of eight digits is used up.
    solicitud("000399999999X");
    QString suc, sec, letra;
    // After 99999999 the next number would need nine digits, so the call returns false with the
    // branch filled in and the sequence empty. It shows no message itself; GenerarSolicitudCompra
    // does that.
    EXPECT_FALSE(ConsArticulos::AsignaNroComprobanteSC(suc, sec, letra));
    EXPECT_EQ(suc, QStringLiteral("0003"));
    EXPECT_TRUE(sec.isEmpty());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(SolicitudesCompra, CabeceraYLineasEnUnaTransaccion)
{
    DialogosDePrueba dialogos;
    // The server's clock is pinned so that both date columns can be compared with an exact time.
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2026, 5, 4), QTime(9, 30, 15)));
    ModGlobal::gUnidadNegocio = QStringLiteral("   2");
    libro("FC", 3);
    // Of the six rows, the first and the last can be requested. The others have a quantity of
    // zero, a negative one, one that is not a number, and a code made of blanks.
    grilla({QStringLiteral("A1|2,5|UN|ART 'UNO'"), QStringLiteral("B'2|0|UN|CERO"),
            QStringLiteral("B'2|-1|UN|NEG"), QStringLiteral("B'2|abc|UN|TEXTO"),
            QStringLiteral("   |4|UN|BLANCOS"), QStringLiteral("B'2|3|CAJA|DOS")});
    const int filasAntes = c.MSFlexGrid2.Rows();
    dialogos->responder(vbOK);
    const auto nro =
        ConsArticulos::GenerarSolicitudCompra(c.MSFlexGrid2, QStringLiteral("  pedido de O'Neil "));
    ASSERT_EQ(nro, std::optional<QString>(QStringLiteral("000300000001X")));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Se ha generado la Solicitud de Compra nro: 000300000001X\r\n-Puede realizar el "
                             "seguimiento de su estado desde la opcion Solicitud de Compra!"));
    EXPECT_TRUE(dialogos->ultimo().titulo.isEmpty());
    const auto cab = filas(QStringLiteral("SELECT * FROM SOLICITUDCPRA"));
    ASSERT_EQ(cab.size(), 1);
    const QDateTime hora(QDate(2026, 5, 4), QTime(9, 30, 15));
    EXPECT_EQ(cab[0][QStringLiteral("FECHACARGA")].CDate(), hora);
    EXPECT_EQ(cab[0][QStringLiteral("FECHACOMPROMETIDO")].CDate(), hora);
    EXPECT_EQ(cab[0][QStringLiteral("USUARIO")].texto(), QStringLiteral("ANA"));
    EXPECT_EQ(cab[0][QStringLiteral("COMENTARIO")].texto(), QStringLiteral("pedido de O'Neil"));
    EXPECT_EQ(cab[0][QStringLiteral("PROVEEDORSUG")].textoNoNulo(), QString());
    EXPECT_EQ(cab[0][QStringLiteral("UNEGOCIO")].texto(), QStringLiteral("   2"));
    EXPECT_EQ(cab[0][QStringLiteral("MODO")].texto(), QStringLiteral("Desde Vadoza"));
    QStringList det;
    for (const auto &f : filas(QStringLiteral("SELECT * FROM SOLICITUDCPRADET ORDER BY SECUENCIA")))
        det << f[QStringLiteral("NROSOLICITUD")].texto() + u'|' + f[QStringLiteral("IDARTICULO")].texto() +
                   u'|' + f[QStringLiteral("DESCRIPCION")].texto() + u'|' +
                   f[QStringLiteral("UNIMED")].texto() + u'|' +
                   ::Valor(f[QStringLiteral("CANTIDAD")].CDbl()).texto() + u'|' +
                   QString::number(f[QStringLiteral("ESTADO")].CLng()) + u'|' +
                   f[QStringLiteral("USUARIO")].texto() + u'|' +
                   QString::number(f[QStringLiteral("SECUENCIA")].CLng()) + u'|' +
                   QString::number(f[QStringLiteral("PRECIO")].CDbl());
    const QString a1 = ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25);
    const QString b2 = ToziJix2::CodigoFormateado(QStringLiteral("B'2"), 25);
    // SECUENCIA is the grid row and not a running count, so the two stored lines have 1 and 6. The
    // description comes from the grid cell, ART 'UNO', and not from the article, which is called
    // ART A1. CAJA already fills the four characters of a unit, while UN is padded.
    EXPECT_EQ(
        det,
        (QStringList{QStringLiteral("000300000001X|") + a1 + QStringLiteral("|ART 'UNO'|  UN|2,5|1|ANA|1|0"),
                     QStringLiteral("000300000001X|") + b2 + QStringLiteral("|DOS|CAJA|3|1|ANA|6|0")}));
    // The grid stays; pressing again makes the next request.
    EXPECT_EQ(c.MSFlexGrid2.Rows(), filasAntes);
    dialogos->responder(vbOK);
    EXPECT_EQ(ConsArticulos::GenerarSolicitudCompra(c.MSFlexGrid2, QString()),
              std::optional<QString>(QStringLiteral("000300000002X")));
    // Two lines for each of the two requests make four; the second call adds its own rows and
    // leaves those of the first.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM SOLICITUDCPRADET")).size(), 4);
}

TEST_F(SolicitudesCompra, RechazosNoEscribenNada)
{
    DialogosDePrueba dialogos;
    // Nothing to request: refused with a message.
    grilla({QStringLiteral("A1|0|UN"), QStringLiteral("|3|UN")});
    dialogos->responder(vbOK);
    EXPECT_FALSE(ConsArticulos::GenerarSolicitudCompra(c.MSFlexGrid2, QString()).has_value());
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("no se generó la solicitud de compra")));
    // A header the database refuses every time: six attempts, the first error's description.
    rechazar("SOLICITUDCPRA", "COMENTARIO", "%RECHAZO%");
    grilla({QStringLiteral("A1|1|UN")});
    dialogos->responder(vbOK);
    EXPECT_FALSE(ConsArticulos::GenerarSolicitudCompra(c.MSFlexGrid2, QStringLiteral("RECHAZO")).has_value());
    EXPECT_FALSE(dialogos->ultimo().texto.isEmpty());
    EXPECT_TRUE(dialogos->ultimo().titulo.isEmpty());
    // A refused line undoes its header.
    rechazar("SOLICITUDCPRADET", "DESCRIPCION", "%MALA%");
    // The good line comes first so that a header and a line are already inserted when the second
    // one is refused. Both tables must then be empty.
    grilla({QStringLiteral("A1|1|UN|BUENA"), QStringLiteral("A1|1|UN|MALA")});
    dialogos->responder(vbOK);
    EXPECT_FALSE(ConsArticulos::GenerarSolicitudCompra(c.MSFlexGrid2, QStringLiteral("bien")).has_value());
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM SOLICITUDCPRA")).size(), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM SOLICITUDCPRADET")).size(), 0);
    // Used-up numbers.
    solicitud("000199999999X");
    grilla({QStringLiteral("A1|1|UN")});
    dialogos->responder(vbOK);
    EXPECT_FALSE(ConsArticulos::GenerarSolicitudCompra(c.MSFlexGrid2, QString()).has_value());
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("99999999")));
    // The one row is the header added by solicitud() just above; none of the refused requests left
    // another.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM SOLICITUDCPRA")).size(), 1);
    // The level is checked after all the refusals, so a transaction left open by one of them would
    // show here.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

} // namespace
