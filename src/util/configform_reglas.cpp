#include "util/configform_reglas.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "util/soporte.h"

namespace ModGlobal {

namespace {

QString clave(const QString &texto)
{
    return DB_Dll::SQLValue(ToziJix2::AjustaLargo(texto, AnchoClaveConfig));
}
QString claveFormulario(const QString &texto)
{
    return DB_Dll::SQLValue(ToziJix2::AjustaLargo(texto, AnchoFormularioConfig));
}

// Runs one statement on the main connection; false when it failed.
bool ejecutaSinErrores(DB_Dll &db, QString sql)
{
    long afectados = 0;
    db.EjecutaConsultaSQL(sql, afectados);
    return db.gCnn().Errors().Count() == 0;
}

} // namespace

QString UsuarioConfigForm(const QString &sufijo)
{
    return sufijo.contains(u'@') ? QString() : gUsuarioLogeado;
}

QString SqlBorraConfigForm(const QString &formulario, const QString &usuario, const QString &filtro)
{
    QString sql = QStringLiteral("DELETE FROM TA_CONFIG_FORM WHERE FORMULARIO = ") +
                  DB_Dll::SQLValue(formulario) + QStringLiteral(" AND USUARIO = ") +
                  DB_Dll::SQLValue(usuario);
    if (!filtro.isEmpty())
        sql += QStringLiteral(" AND NOMBRE = ") + DB_Dll::SQLValue(filtro);
    return sql;
}

QString SqlInsertaConfigForm(const FilaConfigForm &f)
{
    return QStringLiteral("INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, "
                          "DATAFIELD, VALOR) VALUES (") +
           claveFormulario(f.formulario) + u',' + clave(f.usuario) + u',' + clave(f.tipoObjeto) + u',' +
           clave(f.nombre) + u',' + clave(f.propiedad) + u',' + clave(f.dataField) + u',' +
           DB_Dll::SQLValue(f.valor) + u')';
}

QString SqlBuscaConfigForm(const FilaConfigForm &k)
{
    return QStringLiteral("SELECT * FROM TA_CONFIG_FORM WITH (NOLOCK) WHERE FORMULARIO = ") +
           claveFormulario(k.formulario) + QStringLiteral(" AND USUARIO = ") + clave(k.usuario) +
           QStringLiteral(" AND TIPOOBJETO = ") + clave(k.tipoObjeto) + QStringLiteral(" AND NOMBRE = ") +
           clave(k.nombre) + QStringLiteral(" AND DATAFIELD = ") + clave(k.dataField) +
           QStringLiteral(" AND PROPIEDAD = ") + clave(k.propiedad) + QStringLiteral(" ORDER BY id");
}

QStringList BuscaConfigForm(const FilaConfigForm &k)
{
    QStringList valores;
    DB_Dll &db = gDB_Dll();
    if (!db.gOpenFlag)
        return valores;
    QString sql = SqlBuscaConfigForm(k);
    ADODB::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.State() != ADODB::adStateOpen)
        return valores;
    for (; !rs.Eof(); rs.MoveNext())
        valores << rs.Fields(QStringLiteral("VALOR")).Value().textoNoNulo();
    db.CierraRecordset(rs);
    return valores;
}

void ReemplazaConfigForm(const QString &formulario, const QString &usuario, const QString &filtro,
                         QList<FilaConfigForm> filas)
{
    DB_Dll &db = gDB_Dll();
    if (!db.gOpenFlag)
        return;
    try {
        ADODB::Transaccion tx(db.gCnn());
        if (!ejecutaSinErrores(db, SqlBorraConfigForm(formulario, usuario, filtro)))
            return;
        for (FilaConfigForm &f : filas) {
            f.formulario = formulario;
            f.usuario = usuario;
            if (!ejecutaSinErrores(db, SqlInsertaConfigForm(f)))
                return;
        }
        tx.commit();
    } catch (const ErrorVB &) {
        // Saving is silent: the transaction is rolled back and the stored layout stays.
    }
}

bool TextoFueraDeConfig(const QString &nombre, int indice, const QString &dataField)
{
    if (nombre.compare(u"Txtfields", Qt::CaseInsensitive) != 0 || indice != 0)
        return false;
    return ToziJix2::EstaEnLista(Valor(dataField), {QStringLiteral("Codigo"), QStringLiteral("Cuenta")}) ||
           ToziJix2::EstaEnLista(Valor(dataField.left(2)), {QStringLiteral("ID")});
}

bool FiltroConfigAcepta(const QString &filtro, const QString &nombre, const QString &tipo)
{
    return filtro.isEmpty() || filtro.compare(nombre, Qt::CaseInsensitive) == 0 ||
           filtro.compare(tipo, Qt::CaseInsensitive) == 0;
}

Controles::Posicion AjustaAPantallaConfig(Controles::Posicion p, const Controles::Pantalla &pantalla)
{
    p = Controles::DentroDePantalla(p, pantalla);
    if (p.Width < MinimoFormConfig)
        p.Width = MinimoFormConfig;
    if (p.Height < MinimoFormConfig)
        p.Height = MinimoFormConfig;
    return p;
}

} // namespace ModGlobal
