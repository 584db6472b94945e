// The query mask file and the column-width file of the program folder.
#include "lookup/lib_clscons3.h"
#include "lookup/mascaras.h"
#include "platform/ini.h"
#include "util/ajustes.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace ModGlobal;

namespace {

// Gives each test an empty temporary folder as the program folder, plus the path of the mask file
// inside it. The program folder and the settings reader are shared by the whole process, so SetUp
// replaces both and TearDown clears the one and puts the other back. Tests write files as raw
// bytes and compare them with what the routines read or leave on disk.
class Mascaras : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Ini::fijarCarpetaPrograma(dir.path());
        ruta = dir.filePath(QStringLiteral("consultas.qzv"));
        // The empty reader keeps settings from outside the test out of the results. The one it
        // replaces is kept for TearDown, since ColumnListsOfMasks installs further readers on top.
        anterior = Ajustes::instalar({});
    }
    void TearDown() override
    {
        Ini::fijarCarpetaPrograma({});
        Ajustes::instalar(anterior);
    }
    QByteArray bytes(const QString &nombre) const
    {
        QFile f(dir.filePath(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void escribir(const QString &nombre, const QByteArray &b) const
    {
        QFile f(dir.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QTemporaryDir dir;
    QString ruta;
    Ajustes::Lector anterior;
};

TEST_F(Mascaras, DefaultMasksAreElevenFixedRecordsInOrder)
{
    EXPECT_FALSE(ExisteArchivoMascaras(ruta));
    GrabaMascarasConsultaDefault(ruta);
    const QByteArray b = bytes(QStringLiteral("consultas.qzv"));
    // A record is 100 bytes of alias, 100 of table, 500 of columns, 500 of condition and a CR LF
    // pair, 1202 in all, so eleven take 13222 bytes. The check is fatal because the slices below
    // count on that size.
    ASSERT_EQ(b.size(), 11 * 1202);
    const QByteArray primero = b.left(1202);
    EXPECT_EQ(primero.left(100), QByteArray("ARTICULOS").leftJustified(100, ' '));
    EXPECT_EQ(primero.mid(100, 100), QByteArray("V_MA_ARTICULOS").leftJustified(100, ' '));
    EXPECT_EQ(primero.mid(200, 500), QByteArray("|DESCRIPCION|IDARTICULO|").leftJustified(500, ' '));
    EXPECT_EQ(primero.mid(700, 500), QByteArray(500, ' '));
    EXPECT_EQ(primero.mid(1200), QByteArray("\r\n"));
    const QStringList tablas = {QStringLiteral("V_MA_ARTICULOS"),      QStringLiteral("VT_CLIENTES"),
                                QStringLiteral("VT_PROVEEDORES"),      QStringLiteral("MA_CONTACTOS"),
                                QStringLiteral("V_TA_VENDEDORES"),     QStringLiteral("V_TA_TECNICOS"),
                                QStringLiteral("V_MA_MANTENIMIENTOS"), QStringLiteral("MA_CUENTAS"),
                                QStringLiteral("V_TA_Tareas"),         QStringLiteral("V_TA_UnidadNegocio"),
                                QStringLiteral("V_TA_DEPOSITO")};
    for (int i = 0; i < tablas.size(); ++i)
        EXPECT_EQ(QString::fromLatin1(b.mid(i * 1202 + 100, 100)).trimmed(), tablas[i]);
    // Found by table without regard to case or blanks; the name given with backslashes.
    QString conBarras = ruta;
    conBarras.replace(u'/', u'\\');
    ASSERT_TRUE(ExisteArchivoMascaras(conBarras));
    const auto m = BuscaMascaraConsulta(conBarras, QStringLiteral(" vt_clientes "));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Alias, QStringLiteral("CLIENTES"));
    EXPECT_EQ(m->Campos, QStringLiteral("|RAZON_SOCIAL|CODIGO|CONTACTO|"));
    EXPECT_EQ(m->Condicion, QString());
    EXPECT_FALSE(BuscaMascaraConsulta(ruta, QStringLiteral("NO_HAY")));
}

TEST_F(Mascaras, PartialTrailingRecordIsOverwrittenAndFirstRecordWins)
{
    // The file starts with 1207 bytes: one whole blank record and 5 left over. The first append
    // must start at offset 1202, over the leftovers, and the second at 2404, giving 3606 bytes.
    // Appending at the very end would shift the records off their 1202-byte grid.
    escribir(QStringLiteral("consultas.qzv"), QByteArray(1202, ' ') + QByteArray("resto"));
    AgregaMascaraConsulta(
        ruta, {QStringLiteral("UNO"), QStringLiteral("T"), QString(510, u'c'), QStringLiteral(" a = 1 ")});
    // A second mask for the same table, differing in case, is added and not merged; the search
    // still answers with UNO, the earlier one, whose 510 characters of columns were cut to the 500
    // of the field.
    AgregaMascaraConsulta(ruta, {QStringLiteral("DOS"), QStringLiteral("t"), QStringLiteral("|X|"), {}});
    EXPECT_EQ(bytes(QStringLiteral("consultas.qzv")).size(), 3 * 1202);
    const auto m = BuscaMascaraConsulta(ruta, QStringLiteral("T"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Alias, QStringLiteral("UNO"));
    EXPECT_EQ(m->Campos, QString(500, u'c'));
    EXPECT_EQ(m->Condicion, QStringLiteral("a = 1"));

    // A field read up to its first NUL; a trailing part that is no whole record is not read.
    QByteArray r = QByteArray("NUL").leftJustified(100, ' ') +
                   QByteArray("TN\0xx", 5).leftJustified(100, ' ') + QByteArray(1000, ' ') + "\r\n";
    // TN must match although xx follows the NUL in its field. The tail after the whole record is
    // 102 bytes long and its table field would read TC, so a reader that accepted short records
    // would find it.
    escribir(QStringLiteral("otro.qzv"), r + QByteArray("CORTO").leftJustified(100, ' ') + QByteArray("TC"));
    EXPECT_TRUE(BuscaMascaraConsulta(dir.filePath(QStringLiteral("otro.qzv")), QStringLiteral("TN")));
    EXPECT_FALSE(BuscaMascaraConsulta(dir.filePath(QStringLiteral("otro.qzv")), QStringLiteral("TC")));
}

TEST_F(Mascaras, ColumnListsOfMasks)
{
    QString campos, primero;
    ArmaCamposConsultaArticulos(ruta, QStringLiteral("VT_CLIENTES"), campos, primero);
    EXPECT_EQ(campos, QStringLiteral("*")); // no file
    EXPECT_EQ(primero, QString());

    GrabaMascarasConsultaDefault(ruta);
    struct Caso {
        const char *tabla, *stock, *campos, *primero;
    };
    // The defaults hold no mask for the stock view, so it borrows the columns of V_MA_ARTICULOS
    // under its own name. Deposito is added in both stock cases, Stock and PuntoPedido just when
    // the setting is SI. A table with no mask gives * and no first column.
    const Caso casos[] = {
        {"V_MA_ARTICULOS", "", "V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO",
         "V_MA_ARTICULOS.DESCRIPCION"},
        {"stk_ma_articulos", "SI",
         "STK_MA_ARTICULOS.DESCRIPCION,STK_MA_ARTICULOS.IDARTICULO,Deposito,Stock,PuntoPedido",
         "STK_MA_ARTICULOS.DESCRIPCION"},
        {"STK_MA_ARTICULOS", "NO", "STK_MA_ARTICULOS.DESCRIPCION,STK_MA_ARTICULOS.IDARTICULO,Deposito",
         "STK_MA_ARTICULOS.DESCRIPCION"},
        {"VT_CLIENTES", "", "RAZON_SOCIAL,CODIGO,CONTACTO", "RAZON_SOCIAL"},
        {"NO_HAY", "", "*", ""},
    };
    for (const Caso &c : casos) {
        const QString stock = QString::fromLatin1(c.stock);
        // The reader answers the same text for any key. It holds a copy of stock because it stays
        // installed after this pass of the loop ends.
        Ajustes::instalar(
            [stock](const QString &, const QString &) -> std::optional<QString> { return stock; });
        campos.clear();
        ArmaCamposConsultaArticulos(ruta, QString::fromLatin1(c.tabla), campos, primero);
        EXPECT_EQ(campos, QString::fromLatin1(c.campos)) << c.tabla;
        EXPECT_EQ(primero, QString::fromLatin1(c.primero)) << c.tabla;
    }
    // A mask of the stock view itself, met first, is used directly, without the stock columns.
    const QString propia = dir.filePath(QStringLiteral("propia.qzv"));
    AgregaMascaraConsulta(
        propia, {QStringLiteral("S"), QStringLiteral("STK_MA_ARTICULOS"), QStringLiteral("|A|B|"), {}});
    // The defaults must go in after the stock view's own record: they leave the earlier record in
    // place, and the order in the file decides which mask is met first.
    GrabaMascarasConsultaDefault(propia);
    campos.clear();
    ArmaCamposConsultaArticulos(propia, QStringLiteral("STK_MA_ARTICULOS"), campos, primero);
    EXPECT_EQ(campos, QStringLiteral("STK_MA_ARTICULOS.A,STK_MA_ARTICULOS.B"));
}

// Without a path the routines work on the mask file the lookup class was given.
TEST_F(Mascaras, RoutinesWithoutPathUseTheLookupClassFile)
{
    gLib_ClsCons3().gRutaMascaraConsultas = ruta;
    GrabaMascarasConsultaDefault();
    EXPECT_EQ(bytes(QStringLiteral("consultas.qzv")).size(), 11 * 1202);
    QString tabla = QStringLiteral("VT_PROVEEDORES"), campos, primero;
    std::int16_t reservado = 0;
    ArmaCamposConsultaArticulos(tabla, campos, primero, reservado);
    EXPECT_EQ(campos, QStringLiteral("RAZON_SOCIAL,CODIGO"));
    EXPECT_EQ(primero, QStringLiteral("RAZON_SOCIAL"));

    // Another path given to the class: the routines follow it.
    gLib_ClsCons3().gRutaMascaraConsultas = dir.filePath(QStringLiteral("otra.qzv"));
    campos.clear();
    // Nothing was written to otra.qzv, so the * shows that the path is read at the call and that
    // no columns from the earlier file are kept.
    ArmaCamposConsultaArticulos(tabla, campos, primero, reservado);
    EXPECT_EQ(campos, QStringLiteral("*"));
}

TEST_F(Mascaras, WidthFileKeepsOneLinePerKey)
{
    QString clave = QStringLiteral("vt_clientes"), anchos = QStringLiteral("10|20|");
    escribir(QStringLiteral("CONSULTASLEN.QZV"), "\"V_MV_TROPA\",\"1|2|\"\r\n\"VT_CLIENTES\",\"3|4|\"\r\n");
    // The key matches without regard to case: the second line is replaced where it stands and
    // takes the key as now given, vt_clientes, while the V_MV_TROPA line stays as it was.
    GrabaAnchosConsulta(clave, anchos);
    EXPECT_EQ(bytes(QStringLiteral("CONSULTASLEN.QZV")),
              QByteArray("\"V_MV_TROPA\",\"1|2|\"\r\n\"vt_clientes\",\"10|20|\"\r\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("CONSULTASLEN.AUX"))));
    EXPECT_EQ(LeeAnchosConsulta(QStringLiteral("VT_CLIENTES")),
              std::optional<QString>(QStringLiteral("10|20|")));

    // The troop view's built-in mask goes to CONSULTAS.QZV, found under any case of the name.
    escribir(QStringLiteral("consultas.qzv"), {});
    QString tropa = QStringLiteral("V_MV_TROPA");
    // The call writes to both files: a mask record into the emptied mask file, and seven widths
    // that replace the 1|2| stored above for the same key.
    AgregaMascarasTropa(tropa);
    const auto m = BuscaMascaraConsulta(ruta, QStringLiteral("v_mv_tropa"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Alias, QStringLiteral("TROPA"));
    EXPECT_EQ(LeeAnchosConsulta(QStringLiteral("V_MV_TROPA")),
              std::optional<QString>(
                  QStringLiteral("1529.188|1575.081|1139.384|1304.258|3058.377|2908.234|1933.724|")));
    QString otra = QStringLiteral("OTRA");
    AgregaMascarasTropa(otra);
    EXPECT_EQ(bytes(QStringLiteral("consultas.qzv")).size(), 1202);
}

} // namespace
