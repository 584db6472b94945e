// A work order linked to a delivery note on the engine of this run: the refusals (empty, malformed,
// missing documents, a link that exists), the link row with the work order's account and the unit in
// force, the delivery note's origin set only when it had none, blanks around the identifiers.
#include "visor_prueba.h"

#include "platform/ui/botones_vb.h"
#include "startup/carga_configuracion.h"
#include "viewer/ordenes_trabajo/asociar_ot_rm.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// Thirteen characters: four for the branch, eight for the number and one for the letter.
// 000100000031X is stored in the link row as 0001, 00000031 and X.
const QString OtLink = QStringLiteral("000100000031X");
const QString RmLink = QStringLiteral("000200000045R");

// Starts every test with a work order and a delivery note that exist, share the account C001 and
// are not linked, so each test adds only what differs.
class AsociarOTRM : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        // The blanks are part of the value: the link row must carry the unit exactly as it is in
        // force, four characters wide.
        ModGlobal::gUnidadNegocio = QStringLiteral("   2");
        documento(QStringLiteral("OT"), OtLink, QStringLiteral("C001"));
        documento(QStringLiteral("RM"), RmLink, QStringLiteral("C001"));
    }
    // An origin, when given, is always of type FC, which differs from the OT that linking would
    // write, so an overwritten origin cannot go unnoticed. An empty account is turned into a NULL
    // after the insert.
    void documento(const QString &tc, const QString &id, const QString &cuenta, const QString &origen = {})
    {
        prueba::Documento d;
        d.tc = tc;
        d.id = id;
        d.cuenta = cuenta;
        d.cpteOrigen = origen;
        d.tcOrigen = origen.isEmpty() ? QString() : QStringLiteral("FC");
        alta(d);
        if (cuenta.isEmpty())
            ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET CUENTA = NULL WHERE IDCOMPROBANTE = ") + v(id));
    }
    // One string per link row, in order of insertion, with the columns joined by "|". The tests
    // split it and use fixed positions, so a column added or moved here shifts them.
    QStringList vinculos()
    {
        QStringList r;
        for (const auto &f : filas(QStringLiteral(
                 "SELECT CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                 "LETRA_ORIGEN, IDCOMPLEMENTO_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, "
                 "TRANSMISION, "
                 "RECEPCION, UNEGOCIO, SECUENCIA FROM MV_APLICACION ORDER BY ID"))) {
            QStringList c;
            for (const char *n :
                 {"CUENTA", "TC", "SUCURSAL", "NUMERO", "LETRA", "TCO_ORIGEN", "SUCURSAL_ORIGEN",
                  "NUMERO_ORIGEN", "LETRA_ORIGEN", "IDCOMPLEMENTO_ORIGEN", "IMPORTE", "IDCOMPROBANTE",
                  "IDCOMPROBANTE_ORIGEN", "TRANSMISION", "RECEPCION", "UNEGOCIO", "SECUENCIA"})
                c << f.value(QString::fromLatin1(n)).textoNoNulo();
            r << c.join(u'|');
        }
        return r;
    }
    // Type and identifier with a blank between, so a document without an origin gives a single
    // blank and not an empty string.
    QString origen(const QString &id)
    {
        const auto f =
            filas(QStringLiteral("SELECT TCORIGEN, COMPROBANTEORIGEN FROM V_MV_CPTE WHERE IDCOMPROBANTE = ") +
                  v(id))
                .value(0);
        return f.value(QStringLiteral("TCORIGEN")).textoNoNulo() + u' ' +
               f.value(QStringLiteral("COMPROBANTEORIGEN")).textoNoNulo();
    }
};

TEST_F(AsociarOTRM, RefusesBeforeWritingAnything)
{
    // The third identifier has 11 characters and the fourth has extra text after a valid one. The
    // fifth has the right length, 13, but a blank inside, so counting is not enough. In the last
    // case both documents exist but are exchanged, so the lookup has to check the type as well as
    // the identifier.
    const struct {
        const char *ot, *rm, *mensaje;
    } casos[] = {
        {"  ", "000200000045R", "Debe informar el número de orden de trabajo."},
        {"000100000031X", "", "Debe informar el número de remito."},
        {"0001000031X", "000200000045R", "El número de orden de trabajo debe tener"},
        {"000100000031X' OR '1'='1", "000200000045R", "El número de orden de trabajo debe tener"},
        {"000100000031X", "00020000004 R", "El número de remito debe tener"},
        {"000100000099X", "000200000045R", "La orden de trabajo ingresada es inexistente"},
        {"000100000031X", "000200000099R", "El remito ingresado es inexistente"},
        {"000200000045R", "000100000031X", "La orden de trabajo ingresada es inexistente"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos->responder(vbOK);
        EXPECT_EQ(Visor::AsociarOTRM(QString::fromUtf8(c.ot), QString::fromUtf8(c.rm)), QString());
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QString::fromUtf8(c.mensaje)))
            << dialogos->ultimo().texto.toStdString();
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    }
    // Checked once after all the cases: none may have left a link row or touched the origin of the
    // delivery note.
    EXPECT_TRUE(vinculos().isEmpty());
    EXPECT_EQ(origen(RmLink), QStringLiteral(" "));
}

TEST_F(AsociarOTRM, WritesTheLinkRowAndTheOriginOnce)
{
    EXPECT_EQ(Visor::AsociarOTRM(QStringLiteral("  ") + OtLink + u' ', u' ' + RmLink),
              QStringLiteral("Finalizado"));
    ASSERT_EQ(vinculos().size(), 1);
    const QStringList fila = vinculos()[0].split(u'|');
    // The delivery note is the document of the row and the work order its origin. The amount,
    // position 10, is compared as a number below because its text form may vary.
    EXPECT_EQ(fila.mid(0, 10), QStringList({u"C001"_s, u"RM"_s, u"0002"_s, u"00000045"_s, u"R"_s, u"OT"_s,
                                            u"0001"_s, u"00000031"_s, u"X"_s, u"0"_s}));
    EXPECT_EQ(fila[10].toDouble(), 0.0);
    EXPECT_EQ(fila.mid(11), QStringList({RmLink, OtLink, u"0"_s, u"0"_s, u"   2"_s, u"0"_s}));
    EXPECT_EQ(origen(RmLink), QStringLiteral("OT ") + OtLink);

    // The second attempt is refused by the existing link, so there is still one row.
    dialogos->responder(vbOK);
    EXPECT_EQ(Visor::AsociarOTRM(OtLink, RmLink), QString());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Ya existe la relación indicada!"));
    EXPECT_EQ(vinculos().size(), 1);
}

TEST_F(AsociarOTRM, ANamedOriginStaysAndANullAccountIsEmpty)
{
    const QString ot = QStringLiteral("000100000032X");
    const QString rm = QStringLiteral("000200000046R");
    documento(QStringLiteral("OT"), ot, QString());
    documento(QStringLiteral("RM"), rm, QStringLiteral("C001"), QStringLiteral("000900000001A"));
    EXPECT_EQ(Visor::AsociarOTRM(ot, rm), QStringLiteral("Finalizado"));
    ASSERT_EQ(vinculos().size(), 1);
    // The empty first field shows that the account comes from the work order, where it is NULL,
    // and is not filled in from the delivery note, which has C001.
    EXPECT_TRUE(vinculos()[0].startsWith(QStringLiteral("|RM|")));
    // The link row is written all the same; only the origin already named in the delivery note is
    // left alone.
    EXPECT_EQ(origen(rm), QStringLiteral("FC 000900000001A"));
}

} // namespace
