// The list lookup window's commands: narrowing the query on the server (F5), sorting by a column
// header (dates on the server), new search, mark, new record and the stock shortage report (F12).
#include "lookup/lib_frmcons3.h"
#include "lookup/ventanas_consulta_comun.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/estado_global.h"
#include "platform/reloj.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "util/ajustes.h"
#include "util/errores.h"
#include "util/menuexes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>
#include <stdexcept>
#include <utility>

namespace {

bool contiene(const QString &texto, const char *buscado)
{
    return texto.contains(QLatin1String(buscado), Qt::CaseInsensitive);
}

using VentanasConsultaComun::igual;

// The file name of a maintenance program of the suite: the installation's setting, or the default.
// Only the name is taken, so the program always comes from the program folder.
QString programaMantenimiento(const char *clave, const char *porDefecto)
{
    const QString valor = Ajustes::leer(QLatin1String(clave), QStringLiteral("DATOS"), QString()).trimmed();
    return valor.isEmpty() ? QLatin1String(porDefecto)
                           : QFileInfo(QString(valor).replace(u'\\', u'/')).fileName();
}

// What the operator is told when the maintenance program of the lookup's table is not installed
// beside this one: for the sale conditions, where they are created instead; for other tables, the
// general notice (empty).
QString avisoSinMantenimiento(const QString &tabla, const QString &programa)
{
    if (!igual(tabla, "V_TA_CPRA_VTA"))
        return {};
    return QStringLiteral(
               "Las condiciones de venta se crean en el programa de tablas generales de la suite («%1», "
               "o el que indique el ajuste «ProgramaTablas»), que no está instalado en la carpeta de este "
               "programa.\r\nMientras tanto, una condición nueva se carga en la tabla V_TA_Cpra_Vta "
               "de la base: su código, su descripción, sus días (CantidadDias; 0 es contado) y para qué "
               "se usa (HabilitadoPara: V ventas, C compras).")
        .arg(programa);
}

KD_GLOBAL(AltaArticuloConsulta, g_altaArticulo);
constexpr const char *GanchoAltaArticulo = "Lib_FrmCons3::altaArticulo";
KD_GANCHO(GanchoAltaArticulo, [] { return bool(g_altaArticulo); });

} // namespace

AltaArticuloConsulta fijarAltaArticuloConsulta(AltaArticuloConsulta alta)
{
    return std::exchange(g_altaArticulo, std::move(alta));
}

QString altaArticuloConsulta(QWidget *padre)
{
    if (!g_altaArticulo) {
        EstadoGlobal::faltaGancho(GanchoAltaArticulo);
        return {};
    }
    return g_altaArticulo(padre).trimmed();
}

// ---- Narrowing the query on the server ---------------------------------------------------------

void Lib_FrmCons3::NarrowSearch(int Index)
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmbSearch_KeyDown"));
    QString cola;
    QString base = m_consultaBase;
    QString prefijo;
    QString enlace;
    QString nueva;
    QList<Valor> valores;
    // The statement's own clauses, read from its tokens: the operator's text of earlier narrowings
    // lies inside literals and never counts as a clause. A statement that cannot be read that way is
    // not narrowed.
    if (!t.paso([&] {
            VentanasConsultaComun::separarCola(sql, base, cola, true);
            enlace = VentanasConsultaComun::enlaceCondicion(sql);
            if (SqlDialecto::calificaCon(base, "v_ma_articulos"))
                prefijo = QStringLiteral("v_ma_articulos.");
            else if (SqlDialecto::calificaCon(base, "stk_ma_articulos"))
                prefijo = QStringLiteral("stk_ma_articulos.");
        }))
        return;
    t.paso([&] {
        QComboBox *campo = CmbSearch.at(Index);
        QString texto = campo->currentText();
        // The operator's text is found as typed ("%", "_", "[" and a backslash are characters, on
        // both engines); only the blanks of the LIKE search and the "*" of the other stand for any
        // text.
        QString patron;
        if (CfgUsaConsultaLIKE) {
            patron = u'%' + DB_Dll::TextoParaLike(texto).replace(u' ', u'%') + u'%';
        } else {
            patron = DB_Dll::TextoParaLike(texto).replace(u'*', u'%') + u'%';
            texto = ToziJix2::ReemplazaTexto(texto, QStringLiteral("*"), QStringLiteral("%"));
            campo->setEditText(texto);
        }
        // The operator's text is a value bound to the condition's marker, after the values of the
        // markers before it.
        nueva = base + enlace + prefijo + campo->property("DataField").toString() +
                QStringLiteral(" like ?") + DB_Dll::EscapeLike + u' ' + cola;
        valores = Parametros;
        valores.insert(qMin(qsizetype(SqlDialecto::marcadores(base).size()), valores.size()),
                       Condicion::Ligado(Valor(patron)));
    });
    if (nueva.isEmpty())
        return; // no narrowed query was built: the window keeps its rows
    t.paso([&] {
        CmbSearch.at(Index)->setEditText(QString());
        m_consultaBase = nueva;
        sql = nueva;
        Parametros = valores;
        Form_Load();
    });
}

// ---- Sorting -----------------------------------------------------------------------------------

void Lib_FrmCons3::aplicarOrden()
{
    QHeaderView *h = ListView1->header();
    if (!m_ordenada) {
        h->setSortIndicatorShown(false);
        return;
    }
    const Qt::SortOrder orden = m_descendente ? Qt::DescendingOrder : Qt::AscendingOrder;
    h->setSortIndicatorShown(true);
    h->setSortIndicator(m_claveOrden, orden); // the rows compare by the indicated column
    ListView1->sortItems(m_claveOrden, orden);
}

void Lib_FrmCons3::ListView1_ColumnClick(int columna)
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("ListView1_ColumnClick"));
    t.paso([&] {
        m_ordenada = true;
        m_claveOrden = columna - 1;
        m_descendente = !m_descendente;
        aplicarOrden();
    });
    t.paso([&] {
        const QString caption = ListView1->headerItem()->text(columna - 1);
        if (contiene(caption, "fecha") || contiene(caption, "VENCIMIENTO"))
            OrdenarPorFecha(caption);
    });
}

void Lib_FrmCons3::OrdenarPorFecha(const QString &Columna)
{
    const QString anterior = sql;
    bool ordenada = true;
    try {
        ordenada = SqlDialecto::posicionClausula(sql, {"ORDER", "BY"}) >= 0;
    } catch (const std::invalid_argument &) {
        // a statement that cannot be read gets no order of its own
    }
    if (!ordenada) {
        m_ordenada = false;
        m_claveOrden = 0;
        aplicarOrden();
        OrdenarPorLwv = false;
        sql += QStringLiteral(" order by ") + Columna;
        if (igual(Columna, "fechahorafinromaneo"))
            sql += QStringLiteral(" desc ");
    }
    Form_Load();
    sql = anterior;
}

// ---- New search, mark, new record --------------------------------------------------------------

void Lib_FrmCons3::CmdNueva_Click()
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmdNueva_Click"));
    t.paso([&] {
        sql = m_primeraConsulta;
        Parametros = m_parametrosPrimera;
    });
    t.paso([&] { Form_Load(); });
    t.paso([&] { CmbSearch.at(0)->setFocus(); });
}

void Lib_FrmCons3::CmdTodos_Click()
{
    if (!m_casillas)
        return;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *f = ListView1->topLevelItem(i);
        f->setCheckState(0, f->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void Lib_FrmCons3::CmdNuevo_Click()
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("CmdNuevo_Click"));
    t.paso([&] {
        const QString tabla = m_tabla.trimmed();
        QString programa;
        QString parametro;
        if (igual(tabla, "VT_CLIENTES") || igual(tabla, "VT_PROVEEDORES")) {
            programa = programaMantenimiento("ProgramaClientesProveedores", "KDCLIENTES");
            parametro = igual(tabla, "VT_CLIENTES") ? QStringLiteral("1") : QStringLiteral("0");
        } else if (igual(tabla, "V_TA_Tecnicos")) {
            programa = programaMantenimiento("ProgramaTecnicos", "KDTECNICOS");
        } else if (igual(tabla, "V_TA_VENDEDORES")) {
            programa = programaMantenimiento("ProgramaVendedores", "KDVENDEDORES");
        } else if (igual(tabla, "V_MA_ARTICULOS") || igual(tabla, "VT_MA_ARTICULOS")) {
            // The article form of this program, whose new article the lookup returns.
            const QString codigo = altaArticuloConsulta(this);
            if (!codigo.isEmpty())
                ElegirArticuloNuevo(codigo);
            return;
        } else {
            // "V_TA_RUBROS", "V_TA_UNIDAD" and every other table: the general tables program.
            programa = programaMantenimiento("ProgramaTablas", "KDTABLAS");
            parametro = tabla;
        }
        QString texto = QStringLiteral("SHELL:") + programa;
        std::int32_t tarea = 0;
        ModGlobal::MenuExes(texto, parametro, tarea, avisoSinMantenimiento(tabla, programa));
    });
}

void Lib_FrmCons3::ElegirArticuloNuevo(const QString &codigo)
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("ElegirArticuloNuevo"));
    t.paso([&] { CmdNueva_Click(); });
    t.paso([&] {
        const int columna =
            IndiceColumna(CampoDevuelto.trimmed().isEmpty() ? QStringLiteral("idarticulo") : CampoDevuelto);
        const long fila = columna > 0 ? Busqueda(columna - 1, codigo) : 0;
        QTreeWidgetItem *item = fila > 0 ? ListView1->topLevelItem(int(fila - 1)) : nullptr;
        // Busqueda matches the beginning: the row must hold the code itself.
        if (item && item->text(columna - 1).trimmed().compare(codigo, Qt::CaseInsensitive) == 0) {
            ListView1->setCurrentItem(item);
            item->setSelected(true);
            CmdAceptar_Click();
            return;
        }
        if (!Valores)
            Valores = nuevaColeccion();
        ValorDevuelto = codigo;
        hide();
    });
}

// ---- Stock shortage report ---------------------------------------------------------------------

void Lib_FrmCons3::InformarFaltante()
{
    auto t = ModGlobal::Trampa::silenciosa(QStringLiteral("Form_KeyDown"));
    t.paso([&] {
        QTreeWidgetItem *fila = FilaSeleccionada();
        if (!fila)
            return; // nothing to report without a row
        const auto valor = [&](const char *caption) {
            const int c = IndiceColumna(QLatin1String(caption));
            return c > 0 ? fila->text(c - 1) : QString();
        };
        const QString codigo = valor("idarticulo");
        const QString descripcion = valor("Descripcion").trimmed();
        const int r =
            Dialogos::MsgBox(QStringLiteral("Desea informar el articulo ") + codigo.trimmed() + u' ' +
                                 descripcion + QStringLiteral("\r\ncomo un faltante de stock?"),
                             vbYesNo + vbQuestion, QStringLiteral("Atención!"));
        if (r != vbYes)
            return;
        DB_Dll &db = gDB_Dll();
        const QString usuario =
            ModGlobal::gUsuarioLogeado.isEmpty() ? db.gUsuario : ModGlobal::gUsuarioLogeado;
        const ADODB::Sentencia alta{
            QStringLiteral(
                "INSERT INTO V_MV_FALTANTES (FechaHora, IdArticulo, Descripcion, Usuario) VALUES (?, ?, "
                "?, ?)"),
            {Valor(Reloj::ahora()), Valor(ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo)),
             Valor(descripcion), Valor(usuario)}};
        long afectados = 0;
        db.EjecutaSentencia(alta, afectados);
    });
}
