#include "schema/esquema.h"

#include <algorithm>
#include <QStringList>

namespace Esquema {

namespace {

const char *const TablaVersion = R"(
CREATE TABLE KD_VERSION_ESQUEMA (
  VERSION int NOT NULL,
  FECHA datetime NULL,
  DESCRIPCION varchar(200) NULL)
)";

QList<Paso> reunir()
{
    QList<Paso> todos;
    todos << pasosBase();
    todos << pasosUtil();
    todos << pasosSinonimos();
    todos << pasosConsultas();
    todos << pasosBusqueda();
    todos << pasosEmpresa();
    todos << pasosFormularios();
    todos << pasosVentanasConsulta();
    std::stable_sort(todos.begin(), todos.end(),
                     [](const Paso &a, const Paso &b) { return a.version < b.version; });
    return todos;
}

} // namespace

QString lotes(std::initializer_list<const char *> sentencias)
{
    QStringList partes;
    for (const char *s : sentencias)
        partes << QString::fromUtf8(s).trimmed();
    return partes.join(QStringLiteral("\nGO\n"));
}

const QList<Paso> &pasos()
{
    static const QList<Paso> todos = reunir();
    return todos;
}

int versionFinal()
{
    return pasos().isEmpty() ? 0 : pasos().constLast().version;
}

int versionActual(ADODB::Connection &cn)
{
    auto tablas =
        cn.OpenSchema(ADODB::adSchemaTables, {Valor(), Valor(), Valor("KD_VERSION_ESQUEMA"), Valor()});
    if (tablas->Eof())
        return 0;
    auto rs = cn.Execute(QStringLiteral("SELECT MAX(VERSION) FROM KD_VERSION_ESQUEMA"));
    if (!rs || rs->Eof() || rs->Fields(0).Value().esNull())
        return 0;
    return rs->Fields(0).Value().CLng();
}

Resultado aplicar(ADODB::Connection &cn)
{
    return aplicarPasos(cn, pasos());
}

Resultado aplicarPasos(ADODB::Connection &cn, const QList<Paso> &lista)
{
    const int ultima = lista.isEmpty() ? 0 : lista.constLast().version;
    Resultado r;
    try {
        r.versionAnterior = r.version = versionActual(cn);
    } catch (const ErrorVB &e) {
        r.ok = false;
        r.mensaje = QStringLiteral("No se pudo leer la versión de la base de datos: %1").arg(e.Description);
        return r;
    }
    if (r.version > ultima) {
        r.ok = false;
        r.mensaje = QStringLiteral("La base de datos está en la versión %1 y este programa llega a la %2: "
                                   "actualice el programa.")
                        .arg(r.version)
                        .arg(ultima);
        return r;
    }
    for (const Paso &p : lista) {
        if (p.version <= r.version)
            continue;
        try {
            cn.BeginTrans();
            if (r.version == 0)
                cn.Execute(QString::fromUtf8(TablaVersion));
            cn.Execute(p.sql);
            cn.Execute(QStringLiteral("DELETE FROM KD_VERSION_ESQUEMA"));
            cn.Execute(QStringLiteral("INSERT INTO KD_VERSION_ESQUEMA (VERSION, FECHA, DESCRIPCION) VALUES "
                                      "(%1, GETDATE(), '%2')")
                           .arg(p.version)
                           .arg(QString(p.descripcion).replace(u'\'', QStringLiteral("''"))));
            cn.CommitTrans();
            r.version = p.version;
        } catch (const ErrorVB &e) {
            try {
                if (cn.nivelTransaccion() > 0)
                    cn.RollbackTrans();
            } catch (const ErrorVB &) {
            }
            r.ok = false;
            r.mensaje = QStringLiteral(
                            "Falló el paso %1 del esquema (%2): %3. La base de datos quedó en la versión %4.")
                            .arg(p.version)
                            .arg(p.descripcion, e.Description)
                            .arg(r.version);
            return r;
        }
    }
    return r;
}

} // namespace Esquema
