#include "util/configform_reglas.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "util/soporte.h"

namespace ModGlobal {

namespace {

Valor clave(const QString &texto)
{
    return Valor(ToziJix2::AjustaLargo(texto, AnchoClaveConfig));
}
Valor claveFormulario(const QString &texto)
{
    return Valor(ToziJix2::AjustaLargo(texto, AnchoFormularioConfig));
}

// Runs one statement on the main connection; false when it failed.
bool ejecutaSinErrores(DB_Dll &db, const ADODB::Sentencia &sentencia)
{
    long afectados = 0;
    return !db.EjecutaSentencia(sentencia, afectados);
}

} // namespace

QString UsuarioConfigForm(const QString &sufijo)
{
    return sufijo.contains(u'@') ? QString() : gUsuarioLogeado;
}

ADODB::Sentencia SqlBorraConfigForm(const QString &formulario, const QString &usuario, const QString &filtro)
{
    ADODB::Sentencia s{QStringLiteral("DELETE FROM TA_CONFIG_FORM WHERE FORMULARIO = ? AND USUARIO = ?"),
                       {Valor(formulario), Valor(usuario)}};
    if (!filtro.isEmpty()) {
        s.texto += QStringLiteral(" AND NOMBRE = ?");
        s.valores << Valor(filtro);
    }
    return s;
}

ADODB::Sentencia SqlInsertaConfigForm(const FilaConfigForm &f)
{
    return {QStringLiteral("INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, "
                           "DATAFIELD, VALOR) VALUES (?,?,?,?,?,?,?)"),
            {claveFormulario(f.formulario), clave(f.usuario), clave(f.tipoObjeto), clave(f.nombre),
             clave(f.propiedad), clave(f.dataField), Valor(f.valor)}};
}

ADODB::Sentencia SqlBuscaConfigForm(const FilaConfigForm &k)
{
    return {
        QStringLiteral("SELECT * FROM TA_CONFIG_FORM WITH (NOLOCK) WHERE FORMULARIO = ? AND USUARIO = ? AND "
                       "TIPOOBJETO = ? AND NOMBRE = ? AND DATAFIELD = ? AND PROPIEDAD = ? ORDER BY id"),
        {claveFormulario(k.formulario), clave(k.usuario), clave(k.tipoObjeto), clave(k.nombre),
         clave(k.dataField), clave(k.propiedad)}};
}

QStringList BuscaConfigForm(const FilaConfigForm &k)
{
    QStringList valores;
    DB_Dll &db = gDB_Dll();
    if (!db.gOpenFlag)
        return valores;
    const ADODB::Sentencia s = SqlBuscaConfigForm(k);
    QString sql = s.texto;
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, s.valores);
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
