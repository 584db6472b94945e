// The customers and suppliers of a company in use move into the accounts when its database takes
// the views of the accounts, on the engine of this run.
#include "schema/esquema.h"
#include "support/base_prueba.h"

#include <gtest/gtest.h>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

class VistasDeCuentas : public prueba::ConBase {
protected:
    // The rows of a query, each as its columns' texts joined by "|".
    QStringList filas(const QString &sql)
    {
        QStringList r;
        for (auto rs = cn->Execute(sql); rs && !rs->Eof(); rs->MoveNext()) {
            QStringList l;
            for (int i = 0; i < rs->FieldCount(); ++i)
                l << rs->Fields(i).Value().textoNoNulo();
            r << l.join(u'|');
        }
        return r;
    }
};

TEST_F(VistasDeCuentas, LosClientesYProveedoresPasanALasCuentas)
{
    QList<Esquema::Migracion> antes, despues;
    for (const Esquema::Migracion &m : Esquema::migraciones())
        (m.version < 295 ? antes : despues) << m;
    ASSERT_TRUE(Esquema::aplicarMigraciones(*cn, antes).ok);
    // A customer with its additional data, one without, a supplier with its address, and a customer
    // whose code an account of the chart already has (of no kind) beside a supplier code that a
    // customer account holds.
    ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('C3', 'CUENTA PREVIA')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('P9', 'CLIENTE', 'CL')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, ZONA, Numero_Documento) VALUES ('C1', 'SUR', 'viejo')"));
    ejecutar(QStringLiteral(
        "INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, CONTACTO, NUMERO_DOCUMENTO, Dada_De_Baja, "
        "IDVENDEDOR) VALUES ('C1', 'O''HARA', 'Ana', '20-12345678-6', 1, '   3')"));
    ejecutar(QStringLiteral("INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL) VALUES ('C2', 'SIN DATOS')"));
    ejecutar(QStringLiteral("INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL) VALUES ('C3', 'NUEVO NOMBRE')"));
    ejecutar(
        QStringLiteral("INSERT INTO VT_PROVEEDORES (CODIGO, RAZON_SOCIAL, Calle, Numero, Localidad) VALUES "
                       "('P1', 'DISTRIBUIDORA', 'MITRE', '12', 'ROSARIO')"));
    ejecutar(QStringLiteral("INSERT INTO VT_PROVEEDORES (CODIGO, RAZON_SOCIAL, Calle, IDVENDEDOR) VALUES "
                            "('P9', 'PROVEEDOR', 'SARMIENTO', '   7')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, Calle, idvendedor) VALUES ('P9', 'BELGRANO', '   2')"));
    const Esquema::Resultado r = Esquema::aplicarMigraciones(*cn, despues);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();

    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, DESCRIPCION, TIPOVISTA FROM MA_CUENTAS ORDER BY CODIGO")),
              (QStringList{u"C1|O'HARA|CL"_s, u"C2|SIN DATOS|CL"_s, u"C3|CUENTA PREVIA|CL"_s,
                           u"P1|DISTRIBUIDORA|PR"_s, u"P9|CLIENTE|CL"_s}));
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT CODIGO, RAZON_SOCIAL, CONTACTO, NUMERO_DOCUMENTO, Dada_De_Baja, IDVENDEDOR "
                  "FROM VT_CLIENTES ORDER BY CODIGO")),
              (QStringList{u"C1|O'HARA|Ana|20-12345678-6|1|   3"_s, u"C2|SIN DATOS|||0|"_s,
                           u"C3|CUENTA PREVIA|||0|"_s, u"P9|CLIENTE|||0|   2"_s}));
    EXPECT_EQ(
        filas(QStringLiteral("SELECT CODIGO, RAZON_SOCIAL, Calle, Numero, Localidad FROM VT_PROVEEDORES")),
        (QStringList{u"P1|DISTRIBUIDORA|MITRE|12|ROSARIO"_s}));
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, ZONA FROM MA_CUENTASADIC WHERE CODIGO = 'C1'")),
              (QStringList{u"C1|SUR"_s}));
    // The supplier whose code a customer account holds: the customer keeps its own data, and the
    // supplier's row is kept whole beside the accounts.
    EXPECT_EQ(
        filas(QStringLiteral("SELECT CODIGO, Calle, idvendedor FROM MA_CUENTASADIC WHERE CODIGO = 'P9'")),
        (QStringList{u"P9|BELGRANO|   2"_s}));
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT CODIGO, RAZON_SOCIAL, Calle, IDVENDEDOR FROM VT_PROVEEDORES_SIN_CUENTA")),
              (QStringList{u"P9|PROVEEDOR|SARMIENTO|   7"_s}));
    EXPECT_TRUE(filas(QStringLiteral("SELECT CODIGO FROM VT_CLIENTES_SIN_CUENTA")).isEmpty());
    // The views that read the former tables read the new ones.
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, RAZON_SOCIAL FROM VT_ClientesVs WHERE CODIGO = 'C1'")),
              (QStringList{u"C1|O'HARA"_s}));
    ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, CUENTAPROVEEDOR) VALUES "
                            "('A1', 'TORNILLO', 'P1')"));
    EXPECT_EQ(filas(QStringLiteral("SELECT descPRoveedor FROM VT_MA_ARTICULOS")),
              (QStringList{u"DISTRIBUIDORA"_s}));
}

} // namespace
