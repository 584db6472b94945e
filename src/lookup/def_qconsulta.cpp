/*
 * Works out which columns a lookup on a table shows and returns, then runs the lookup through the
 * shared Lib_ClsCons3 object. ColumnasDeTabla turns the table name into column names by trying
 * special cases, whole names and then prefixes. ConsultaTabla builds the select from them and
 * takes one of two roads: through the saved query file when this program uses it, or directly when
 * the caller asks for that. The reference parameters work both ways: they carry column names into
 * the search, and Cl1 comes back holding the chosen value.
 */
#include "lookup/def_qconsulta.h"

#include "lookup/lib_clscons3.h"
#include "lookup/mascaras.h"
#include "platform/estado_global.h"
#include "platform/textos.h"
#include "util/soporte.h"

#include <array>

namespace Def_QConsulta {

namespace {

// One rule of the two tables below. The text is held as Latin-1 literals so the arrays can be
// constexpr, and asignar converts it when a rule matches.
struct Columnas {
    // The whole name in NombresExactos, but only the beginning of it in Prefijos.
    const char *tabla;
    // Pasted into the select list as it stands, so it may name several columns separated by
    // commas, as MA_CHOFERES does.
    const char *display;
    const char *clave;
    // A further column whose value the saved-query road returns beside the key; "" asks for none.
    const char *otra;
};

// Tables and views named one by one, in the order the rules are tried. The keys derived from the
// name ("ID" and the name after its prefix, one final "S" dropped) are written out here with the
// spelling of the table's own name, whatever case the caller used.
constexpr std::array NombresExactos{
    Columnas{"vt_proveedores", "Razon_Social", "Codigo", ""},
    Columnas{"vt_clientes", "Razon_Social", "Codigo", ""},
    Columnas{"V_TA_PERCEPCION", "DESCRIPCION", "IDPERCEPCION", ""},
    Columnas{"V_TA_RETENCIONES", "DESCRIPCION", "IDRETENCION", ""},
    Columnas{"V_TA_UNIDADNEGOCIO", "DESCRIPCION", "CODIGO", ""},
    Columnas{"V_ta_PoliticaPrecios", "Descripcion", "codigo", ""},
    Columnas{"V_TA_CATEGORIAARTICULO", "DESCRIPCION", "idcategoria", ""},
    // Sales tables and views (V_TA_), the key after "V_TA_"; three keys of their own.
    Columnas{"V_TA_Cajas", "DESCRIPCION", "IDCajas", ""},
    Columnas{"V_TA_Bancos", "DESCRIPCION", "IDBanco", ""},
    Columnas{"V_TA_MotivoVta", "DESCRIPCION", "IDMotivoVta", ""},
    Columnas{"V_TA_MotivoCpra", "DESCRIPCION", "IDMotivoCpra", ""},
    Columnas{"V_TA_Deposito", "DESCRIPCION", "IDDeposito", ""},
    Columnas{"V_TA_Tecnicos", "NOMBRE", "IDTecnico", ""},
    Columnas{"V_TA_Tareas", "DESCRIPCION", "IDTarea", ""},
    Columnas{"V_TA_Unidad", "DESCRIPCION", "IDUnidad", ""},
    Columnas{"V_TA_TipoArticulo", "DESCRIPCION", "IDTIPO", ""},
    Columnas{"V_TA_Rubros", "DESCRIPCION", "IDRubro", ""},
    Columnas{"V_TA_MotivoStock", "DESCRIPCION", "IDMotivoStock", ""},
    Columnas{"V_TA_CPRA_VTA", "DESCRIPCION", "IDCOND_CPRA_VTA", ""},
    Columnas{"V_TA_CATEGORIA", "DESCRIPCION", "IDCATEGORIA", ""},
    Columnas{"V_TA_DESTINO", "DESCRIPCION", "IDDESTINO", ""},
    Columnas{"V_TA_ORIGEN", "DESCRIPCION", "IDORIGEN", ""},
    // Personnel tables (P_), the key after the sixth character.
    Columnas{"P_TA_NIVELESTUDIO", "Descripcion", "IDNIVELESTUDIO", ""},
    Columnas{"P_TA_CONOCIMIENTOS", "Descripcion", "IDCONOCIMIENTO", ""},
    Columnas{"P_TA_Categorizacion", "Descripcion", "IDCategorizacion", ""},
    Columnas{"P_TA_CentroMedico", "Descripcion", "IDCentroMedico", ""},
    Columnas{"P_TA_FormasDePago", "Descripcion", "IDFormasDePago", ""},
    Columnas{"P_MA_Empresas", "NombreEmpresa", "IDEmpresa", ""},
    Columnas{"P_TA_ZONARESIDENCIA", "Descripcion", "IDZONARESIDENCIA", ""},
    Columnas{"P_TA_ObraSocial", "Descripcion", "IDObraSocial", ""},
    Columnas{"P_TA_MotivoEgreso", "Descripcion", "IDMotivoEgreso", ""},
    Columnas{"P_TA_Grupos", "Descripcion", "IDGrupo", ""},
    Columnas{"P_TA_EstadoBusqueda", "Descripcion", "IDEstadoBusqueda", ""},
    Columnas{"P_TA_Areas", "Descripcion", "IDAreas", ""},
    Columnas{"P_TA_IDIOMAS", "Descripcion", "IDIDIOMA", ""},
    Columnas{"P_TA_TITULOs", "Descripcion", "IDTITULO", ""},
    Columnas{"P_TA_ESTADOPOSTULANTE", "Descripcion", "IDESTADOPOSTULANTE", ""},
    Columnas{"P_TA_Parentesco", "Descripcion", "IDParentesco", ""},
    Columnas{"P_TA_EstadoCivil", "Descripcion", "IDEstadoCivil", ""},
    Columnas{"P_SINDICATOS", "Descripcion", "IdSindicato", ""},
    Columnas{"P_TA_Funciones", "DESCRIPCION", "IDFunciones", ""},
    // Stock tables (TA_), the key after "TA_".
    Columnas{"TA_Categoria", "DESCRIPCION", "IDCategoria", ""},
    Columnas{"TA_Deposito", "DESCRIPCION", "IDDeposito", ""},
    Columnas{"TA_MotivoStock", "DESCRIPCION", "IDMotivoStock", ""},
    Columnas{"TA_TipoArticulo", "DESCRIPCION", "IDTIPO", ""},
    Columnas{"TA_Rubros", "DESCRIPCION", "IDRubro", ""},
    Columnas{"P_MA_Clientes", "RAZON_SOCIAL", "IDCLIENTE", ""},
    Columnas{"TA_Cpte", "DESCRIPCION", "CODIGO", "DESCRIPCION"},
    Columnas{"V_TA_VENDEDORES", "NOMBRE", "idvendedor", "NOMBRE"},
    Columnas{"V_MA_ARTICULOS", "DESCRIPCION", "IDARTICULO", "DESCRIPCION"},
    Columnas{"V_MV_COTIZAR", "COT_OBSERVACIONES", "IDARTICULO", "COT_OBSERVACIONES"},
    Columnas{"MA_ARTICULOS", "DESCRIPCION", "IDARTICULO", "DESCRIPCION"},
    Columnas{"MA_MODELOS", "NOMBRE", "NOMBRE", "NOMBRE"},
    Columnas{"MA_CHOFERES", "APELLIDO, NOMBRES", "CODIGO", "NOMBRES"},
    Columnas{"MA_DESTINATARIOS", "NOMBRE", "CODIGO", "NOMBRE"},
    Columnas{"MA_VEHICULOS", "PATENTE,TIPO_VEHICULO,MODELO,TIPO", "PATENTE", "MODELO"},
    Columnas{"MV_EJERCICIOS", "DESCRIPCION", "PERIODO", "DESCRIPCION"},
    Columnas{"TA_USUARIOS", "NOMBRE", "NOMBRE", ""},
};

// Rules by the beginning of the name, tried after the names above.
constexpr std::array Prefijos{
    Columnas{"TA_", "DESCRIPCION", "CODIGO", "DESCRIPCION"},
    Columnas{"MA_PRO", "Razon_Social", "Codigo", "Razon_Social"},
    Columnas{"MA_VEN", "Razon_Social", "Codigo", "Razon_Social"},
    Columnas{"MA_TRA", "Razon_Social", "Codigo", "Razon_Social"},
    Columnas{"MA_CON", "Razon_Social", "Codigo", "Razon_Social"},
    Columnas{"MA_AGE", "Razon_Social", "Codigo", "Razon_Social"},
    Columnas{"MA_CLI", "Razon_Social", "Codigo", "Codigo_sucursal"},
    Columnas{"MA_", "Descripcion", "Codigo", "Descripcion"},
    Columnas{"[MA_CA", "nombre", "Codigo", "nombre"},
    Columnas{"MV_PRO", "ASUNTO", "ID", "ASUNTO"},
};

// Overwrites the three outputs together, so nothing the caller passed survives a match, not even
// in Cl2 when the rule has "" there.
void asignar(const Columnas &c, QString &CmpDisplay, QString &Cl1, QString &Cl2)
{
    CmpDisplay = QString::fromLatin1(c.display);
    Cl1 = QString::fromLatin1(c.clave);
    Cl2 = QString::fromLatin1(c.otra);
}

using Textos::igual;

// The delivery, collections and purchases programs of the suite carry these lookups with fixed
// columns of their own.
KD_GLOBAL(QStringList, g_programasSinMascaras, QStringLiteral("KDREPARTO"), QStringLiteral("KDCOBRANZAS"),
          QStringLiteral("KDCOMPRAS"));

// Gives the list itself, not a copy: FijarProgramasSinMascaras assigns through this reference.
QStringList &programasSinMascaras()
{
    return g_programasSinMascaras;
}

// Whether this run uses the saved query file at that path.
bool usaArchivoConsultas(const QString &ruta)
{
    if (!ModGlobal::ExisteArchivoMascaras(ruta))
        return false;
    // The programs are told apart by executable name, in any case. A listed one ignores the file
    // even though it exists.
    const QString programa = ToziJix2::NombreEjecutable();
    for (const QString &n : programasSinMascaras()) {
        if (programa.compare(n, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

} // namespace

QStringList ProgramasSinMascaras()
{
    return programasSinMascaras();
}

void FijarProgramasSinMascaras(const QStringList &nombres)
{
    // Replaces the whole list instead of adding to it, so the default names are lost unless they
    // are passed again. With an empty list, the file's existence alone decides.
    programasSinMascaras() = nombres;
}

void ColumnasDeTabla(QString &TB, QString &CmpDisplay, QString &Cl1, QString &Cl2)
{
    // Tried before the tables because TA_COMPROBANTES would otherwise match the "TA_" prefix. TB
    // itself is rewritten, so the caller's variable names the view afterwards and the select reads
    // from it.
    if (igual(TB, "TA_COMPROBANTES") || igual(TB, "V_TA_Cpte")) {
        TB = QStringLiteral("VT_TA_Cpte");
        CmpDisplay = QStringLiteral("Descripcion");
        Cl1 = QStringLiteral("Codigo");
        Cl2.clear();
    } else {
        bool hallada = false;
        for (const Columnas &c : NombresExactos) {
            if (igual(TB, c.tabla)) {
                asignar(c, CmpDisplay, Cl1, Cl2);
                hallada = true;
                break;
            }
        }
        // The first matching prefix wins, so the longer ones must stay ahead of "MA_": MA_CLIENTES
        // stops at "MA_CLI" and gets Razon_Social, Codigo and Codigo_sucursal, while MA_ZONAS
        // falls through to "MA_" and gets Descripcion and Codigo. A name that matches no rule
        // leaves the three columns as the caller passed them.
        if (!hallada) {
            for (const Columnas &c : Prefijos) {
                if (TB.startsWith(QLatin1String(c.tabla), Qt::CaseInsensitive)) {
                    asignar(c, CmpDisplay, Cl1, Cl2);
                    break;
                }
            }
        }
    }
    // This name has already matched the "TA_" prefix and received DESCRIPCION and CODIGO; the test
    // comes last so that its own columns replace those.
    if (igual(TB, "ta_codigospostales")) {
        CmpDisplay = QStringLiteral("LOCALIDAD");
        Cl1 = QStringLiteral("cp");
        Cl2 = QStringLiteral("LOCALIDAD");
    }
}

void ConsultaTabla(QString &TB, QString &CmpDisplay, QString &Cl1, QString &Cl2, bool ConsultaDirecta,
                   const QString &SQLWHERE)
{
    // From here on Cl1 and Cl2 hold column names; they turn into values only after a search.
    ColumnasDeTabla(TB, CmpDisplay, Cl1, Cl2);
    Lib_ClsCons3 &consulta = gLib_ClsCons3();

    QString campoBusqueda;
    QString where;
    if (usaArchivoConsultas(consulta.gRutaMascaraConsultas)) {
        // ColumnasDeTabla gives "Codigo" for these two views. This road uses the upper-case
        // spelling in both the select and CampoDevuelto, so it must be set before either is
        // filled.
        if (igual(TB, "VT_CLIENTES") || igual(TB, "VT_PROVEEDORES"))
            Cl1 = QStringLiteral("CODIGO");
        // For TA_Rubros this gives "select DESCRIPCION,IDRubro from TA_Rubros " followed by
        // SQLWHERE. That text is added as it is, so it has to bring its own WHERE keyword; an
        // empty one selects the whole table.
        const QString sentencia = QStringLiteral("select ") + CmpDisplay + u',' + Cl1 +
                                  QStringLiteral(" from ") + TB + u' ' + SQLWHERE;
        consulta.CampoDevuelto = Cl1;
        if (!Cl2.isEmpty()) {
            // The collection may not exist yet, and the append below dereferences it.
            if (!consulta.CmpsDevueltos)
                consulta.CmpsDevueltos = nuevaColeccion();
            consulta.CmpsDevueltos->append(Cl2);
        }
        where = SQLWHERE;
        // Here the table name goes first and the select travels as a later argument; the direct
        // road below passes the select first.
        consulta.ConsultaSearch(TB, consulta.CmpsDevueltos, QString(), campoBusqueda, where, sentencia, false,
                                QString());
        const QString elegido = consulta.ValorDevuelto.textoNoNulo();
        // An empty result counts as nothing chosen, and both outputs are cleared so the caller
        // does not take a column name for a value. Otherwise Cl1 changes from the key column's
        // name to the chosen key, and Cl2 is replaced only when Valores holds something.
        if (!elegido.isEmpty()) {
            Cl1 = elegido;
            if (consulta.Valores && !consulta.Valores->isEmpty())
                Cl2 = consulta.Valores->constFirst().textoNoNulo();
        } else {
            Cl1.clear();
            Cl2.clear();
        }
        // The saved-query road ends here whatever ConsultaDirecta says; that flag counts only when
        // the file is not used.
        return;
    }
    // Without a direct search the caller gets just the table and column names: Cl1 is still the
    // name of the key column, not a value.
    if (!ConsultaDirecta)
        return;
    // Happens when no rule matched and the caller gave no display column. The select then starts
    // "select  * ," followed by the key, and the caller's CmpDisplay is changed too.
    if (CmpDisplay.trimmed().isEmpty())
        CmpDisplay = QStringLiteral(" * ");
    consulta.CampoDevuelto = Cl1;
    // No further columns are requested on this road, so Cl2 keeps the column name it had.
    RefColeccion ninguna;
    consulta.ConsultaSearch(QStringLiteral("select ") + CmpDisplay + u',' + Cl1 + QStringLiteral(" from ") +
                                TB + u' ' + SQLWHERE,
                            ninguna, QString(), campoBusqueda, where, QString(), false, QString());
    // Empty when the search returned nothing, which is how a caller tells that no row was chosen.
    Cl1 = consulta.ValorDevuelto.textoNoNulo();
}

} // namespace Def_QConsulta
