#include "util/frmmenus.h"
#include "platform/estado_global.h"

#include <QAction>
#include <QMenu>

namespace {

// The menus in design order: name, caption, items. An item is written
//   "-"                  a separator ("-#X" a hidden one)
//   ">Caption" ... "<"   a submenu and its end
//   "Caption=Word"       stores Word; "Caption=" stores the empty text
//   "Caption"            no action (PRespuesta left as it was)
//   "Caption=[Array]"    an array's placeholder element: stores the chosen element's tag
//   "Caption=[[Array]]"  the same, storing the element's caption trimmed
// followed by flags after "#": H also hides the holder, C also checks the item, K checked in the
// design, X hidden.
struct DefinicionMenu {
    const char16_t *nombre;
    const char16_t *caption;
    std::initializer_list<const char16_t *> items;
};

const DefinicionMenu Menus[] = {
    {u"mnu_Emergente",
     u"Emergente",
     {u"Eliminar=Eliminar#H", u"-", u"Ejecutar=Ejecutar#H", u"-", u"Cancelar=#H"}},
    {u"MNU_EmergenteII",
     u"EmergenteII",
     {u"Consultar - Visualizar=Consultar#H", u"-", u"Reimprimir=Reimprimir#H", u"-", u"Cancelar#H"}},
    {u"MNU_EmergenteIII",
     u"EmergenteIII",
     {u"(Tecnico)=[[MNU_EmergenteIII_Tecnicos]]#H", u"-", u"Cancelar=#H"}},
    {u"MNU_EmergenteIV", u"EmergenteIV", {u"&Editar Solicitud=EditarSolicitud", u"-", u"&Cancelar"}},
    {u"MNU_EmergenteV",
     u"EmergenteV",
     {u"&Citar=Citar", u"-", u"&Seleccionar Todo=seleccionar_todas", u"&Quitar Todo=deseleccionar_todas",
      u"-", u"&Editar Ficha del Postulante=Editar_Postulante", u"-",
      u"Eliminar Resultado Busqueda=EliminarResultadoBusqueda", u"-", u"&Cancelar="}},
    {u"MNU_EmergenteVI",
     u"EmergenteVI",
     {u"Aprobar=Aprobar#CK", u"Citar para &Evaluación=CitarEvaluar", u"-",
      u"Anular para la Búsqueda Actual=AnularActual", u"Anular para Todas las Búsquedas=AnularTodas", u"-",
      u"Editar la Ficha del Postulante=EditaFichaPostulante", u"-", u"Cancelar"}},
    {u"MNU_EmergenteVII",
     u"EmergenteVII",
     {u"Presentar al Cliente=PresentarAlCliente", u"Contratar=Contratar#CK", u"-",
      u"Descartar para esta Búsqueda=AnularActual", u"Descartar para Todas las Búsquedas=AnularTodas", u"-",
      u"Ver Entrevistas=VerEntrevistas", u"Ver Evaluaciones=VerEvaluaciones",
      u"Ver Entrevistas y Evaluaciones=VerEntrevistasEvaluaciones", u"-", u"Cancelar"}},
    {u"MNU_EmergenteVIII",
     u"EmergenteVIII",
     {u"Buscar el Archivo=Buscar", u"-", u"Abrir el Archivo=Abrir", u"-", u"Cancelar="}},
    {u"MNU_EmergenteIX",
     u"EmergenteIX",
     {u"Eliminar Entrevista=EliminarEntrevista", u"Eliminar Evaluación=EliminarEvaluacion", u"-",
      u"Cancelar="}},
    {u"mnu_EmergenteX", u"EmergenteX", {u"Eliminar=Eliminar", u"-", u"Cancelar"}},
    {u"MNU_EmergenteXI",
     u"EmergenteXI",
     {u">Eliminar Menu", u"(Menu)=[MNU_EmergenteXIMenu]", u"-", u"Eliminar todos los menús=EliminarTodos",
      u"<", u"-", u"Cancelar="}},
    {u"MNU_EmergenteXII",
     u"EmergenteXII",
     {u"Editar Orden=EditarOrden", u"Finalizar Orden=FinalizarOrden", u"-", u"Nueva Orden=NuevaOrden",
      u"Cargar Tarea=CargarTareasDiarias", u"-", u"Cambiar Fechas  Cronograma=CambiarFechas",
      u"Cambiar Cronograma =CambiarCronograma", u"Cambiar Comprobante Origen=CambiarOrigen", u"-",
      u"Cambiar Estado=CambiarEstado", u"Ver Historial Estados=HistorialEstados", u"-",
      u"Eliminar Ordenes Seleccionadas =EliminarOrdenes", u"-", u"Seleccionar Todas=SeleccionarTodas", u"-",
      u"Cancelar="}},
    {u"MNU_EmergenteXIII",
     u"EmergenteXIII",
     {u">Campos", u"...=[Mnu_Campo]", u"<", u">Operadores", u"...=[MNU_Operador]", u"<",
      u">Operadores Lógicos", u"...=[MNU_OperadorLogico]", u"<", u"-", u"Cancelar="}},
    {u"MNU_EmergenteXIV",
     u"EmergenteXIV",
     {u"Abrir Agenda=Agenda", u"Información del Sistema=Sistema", u"Nuevo PDV=Red",
      u"Vorlane Update=VorlaneUpdate", u"Apagar el Monitor=Apagar", u"-", u"Cancelar"}},
    {u"MNU_EmergenteXV",
     u"EmergenteXV",
     {u">Vistas", u"Icono=Iconos", u"Iconos Pequeños=IconosPequeños", u"Lista=Lista", u"Reporte=Reporte",
      u"<"}},
    {u"MNU_Emergente_XVI",
     u"Emergente_XVI",
     {u"Insertar Nueva Ventana Personalizada=Insertar", u"-", u">Eliminar Ventana Personalizada",
      u"(Vacio...)=[MNU_VentanaPersonalizada]", u"<", u"Cancelar="}},
    {u"MNU_Emergente_XV",
     u"Emergente_XV",
     {u"Ver Detalle=VerDetalle", u"-#X", u"Ver Asiento=VerAsiento#X", u"-", u"Cancelar="}},
    {u"MNU_EmergenteXViIIi",
     u"EmergenteXVIII",
     {u"Establecer como Predeterminada=EstablecerDefault", u"-", u"Cancelar"}},
    {u"MNU_EmergenteXXV", u"EmergenteXXV", {u"Depositar Cheques=Depositar", u"-", u"Cancelar="}},
    {u"MNU_EmergenteXXVI", u"EmergenteXXVI", {u"Editar=Editar", u"-", u"Cancelar=Cancelar"}},
    {u"MNU_EmergenteXXVIII", u"EmergenteXXVIII", {u"Aplicar=CambiarImporte", u"-", u"Cancelar="}},
    {u"MNU_EmergenteXXIX",
     u"EmergenteXXIX",
     {u"Reimprimir=Reimprimir", u"Ver Parte de Consumo=EditarParte", u"-", u"Cancelar="}},
    {u"mnu_EmergenteXXXI", u"EmergenteXXXI", {u"&Ver Asiento", u"&Rechazar", u"-", u"&Cancelar"}},
    {u"mnu_EmergenteXXX", u"EmergenteXXX", {u"Cambiar Importe=cambiar", u"-", u"Cancelar"}},
    {u"mnu_emergenteXXXII",
     u"EmergenteXXXII",
     {u"&Finalizar Nota de Pedido=NP_Finalizar", u"&Nueva Nota de Pedido=NP_Nueva", u"-",
      u"&Cancelar=NP_Cancelar"}},
    {u"mnu_emergenteXXXIII",
     u"EmergenteXXXIII",
     {u"&Finalizar Tarea (Completada)=FinalizarTarea", u"&Insertar Tarea=Insertar",
      u"&Editar Tarea Original=Editar", u"Cambiar &Técnico=CambiaTecnico", u"&Imprimir Tarea=Imprimir", u"-",
      u"Cargar &Tarea=CargarTareasDiarias", u"-", u" Cambiar Estado=CambiarEstado",
      u"Ver Historial=HistorialEstados", u"-", u"&Cancelar"}},
    {u"mnu_EmergenteXXXIV",
     u"EmergenteXXXIV",
     {u"&Cargar Artículo Sustituto=ArtSustituto", u"-", u"Cancelar="}},
    {u"mnu_EmergenteXXXIIV",
     u"EmergenteXXXIIV",
     {u"&Nueva Novedad=Nuevo", u"&Editar Novedad=Edit", u"-", u"&Convertir en Tarea=ConvertirTarea", u"-",
      u"&Cancelar="}},
    {u"mnu_EmergenteZ1",
     u"EmergenteZ1",
     {u"&Marcar los registros seleccionados=MarCarSel", u"-",
      u"&Quitar de la conciliacion los registros seleccionados=QuitarSel", u"-",
      u"&Ver detalle del Comprobante=VerComprobante", u"-", u"&Cancelar=Cancelar"}},
    {u"mnuKavlodI", u"EmergenteKavlodI", {u"Copiar Recibo a ...=CopiarA", u"Cancelar=Cancelar"}},
    {u"mnuEmergenteConcBancarias",
     u"EmergenteConcBancarias",
     {u"&Cargar Asiento=Cargar", u"&Ver Asiento=VerAsiento", u"&Exportar Grilla=Exportar",
      u"Eliminar de Conciliación=Eliminar", u"Cancelar="}},
    {u"mnuCuvexa",
     u"EmergenteCuvexa",
     {u"Imprimir Comanda=ImprimirComanda", u"Cerrar Mesa=Cerrar", u"Cobrar Mesa=Cobrar",
      u"Reservar Mesa=Reservar", u"Cancelar Reserva=CancelarReserva", u"Unificar Mesa=Unificar",
      u"Cambiar Mesa=CambiarMesa", u"-", u"Cancelar="}},
    {u"mnu_Reparto",
     u"EmergenteReparto",
     {u"Modificar Pedido=Modificar", u"Anular Comprobante=Anular", u"Generar Remito=GenerarRM",
      u"Cancelar="}},
    {u"MNU_CRM", u"MNU_CRM", {u"Reimprimir Comprobante por Pantalla=Reimpresion", u"Cancelar="}},
    {u"MENU_EMERGENTE_CONSULTA_SALDOS",
     u"EMERGENTE_CONSULTA_SALDOS",
     {u"Detalle de Comprobantes Pendientes=ACCESO_A_COMPROBANTES",
      u"Reporte Cuenta Corriente=MENU_EMERGENTE_CONSULTA_CTACTE",
      u"Reporte Cuenta Corriente Resumido=MENU_EMERGENTE_CONSULTA_CTACTERES",
      u"Consulta Cheques en Cartera=ACCESO_A_CHEQUES_EN_CARTERA", u"-",
      u"Ingresar Cobranzas=ACCESO_A_PAGOS_COBRANZAS", u"-", u"Ingreso a Cuenta=ACCESO_A_CUENTA",
      u"Ingreso a CRM del Cliente=ACCESO_A_CRM", u"-", u"Enviar e-Mail=MENU_EMERGENTE_CONSULTA_SALDOS_EMAIL",
      u"-", u"Cancelar="}},
    {u"MNU_EMERGENTE_COBRANZAS_GLOBALES",
     u"EMERGENTE_COBRANZAS_GLOBALES",
     {u"Incrementar Cuotas=INCREMENTAR_CUOTAS", u"Anular Comprobante=CobGlobales_Anular", u"-",
      u"Aplicar Cobranzas Anteriores / Pagos Parciales (CB)=CobGlobales_AplicaAnteriores",
      u"Aplicar Cobranzas Anteriores / Pagos Parciales (CBFP)=CobGlobales_AplicaAnterioresCBFP", u"-",
      u"Consulta Cliente=CobGlobales_ConsultaCliente", u"-", u"Consulta Plan De Pagos=CONSULTA_PLAN_DE_PAGOS",
      u"Consulta Cancelación =CONSULTA_CANCELACION", u"Cancelar"}},
    {u"MNU_EMERGENTE_COMANDA_RESERVAS",
     u"EMERGENTE_COMANDA_RESERVAS",
     {u"Confirmada=Confirmada", u"Cancelada=Cancelada", u"Asginar Mesa=AsignarMesa"}},
};

QString sinAcceso(QString caption)
{
    return caption.remove(u'&');
}

// Kept to the end of the run (never destroyed after the application object is gone).
FrmMenus *g_menus = nullptr;

// An element of an array, when chosen, leaves its tag (or its caption trimmed) in PRespuesta.
void conectarElemento(FrmMenus *menus, QAction *a, bool porCaption, bool oculta)
{
    QObject::connect(a, &QAction::triggered, menus, [menus, a, porCaption, oculta] {
        menus->PRespuesta = porCaption ? a->text().trimmed() : a->property("Tag").toString();
        if (oculta)
            menus->Salir();
    });
}

} // namespace

FrmMenus::FrmMenus(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmMenus"));
    construir();
}

void FrmMenus::Salir()
{
    hide();
}

void FrmMenus::construir()
{
    for (const DefinicionMenu &d : Menus) {
        auto *raiz = new QMenu(QString::fromUtf16(d.caption), this);
        const QString nombre = QString::fromUtf16(d.nombre);
        raiz->setObjectName(nombre);
        m_menus.insert(nombre.toUpper(), raiz);
        m_orden << nombre;
        QList<QMenu *> pila{raiz};
        for (const char16_t *texto : d.items) {
            QString item = QString::fromUtf16(texto);
            QString banderas;
            if (const qsizetype h = item.indexOf(u'#'); h >= 0) {
                banderas = item.mid(h + 1);
                item.truncate(h);
            }
            QMenu *actual = pila.constLast();
            if (item == u"<") {
                pila.removeLast();
                continue;
            }
            if (item.startsWith(u'>')) {
                QMenu *sub = actual->addMenu(item.mid(1));
                pila << sub;
                continue;
            }
            QAction *a = item == u"-" ? actual->addSeparator() : actual->addAction(item.section(u'=', 0, 0));
            if (banderas.contains(u'X'))
                a->setVisible(false);
            if (a->isSeparator())
                continue;
            if (banderas.contains(u'C') || banderas.contains(u'K'))
                a->setCheckable(true);
            if (banderas.contains(u'K'))
                a->setChecked(true);
            const bool oculta = banderas.contains(u'H');
            const bool marca = banderas.contains(u'C');
            const bool guarda = item.contains(u'=');
            QString palabra = item.section(u'=', 1);
            if (palabra.startsWith(u'[')) {
                const bool porCaption = palabra.startsWith(QLatin1String("[["));
                const QString arreglo = QString(palabra).remove(u'[').remove(u']');
                a->setProperty("Tag", QString());
                a->setProperty("ArregloCaption", porCaption);
                a->setProperty("OcultaHolder", oculta);
                m_arreglos[arreglo.toUpper()] << a;
                m_menuDeArreglo.insert(arreglo.toUpper(), actual);
                conectarElemento(this, a, porCaption, oculta);
                continue;
            }
            QObject::connect(a, &QAction::triggered, this, [this, a, guarda, palabra, oculta, marca] {
                if (guarda)
                    PRespuesta = palabra;
                if (marca)
                    a->setChecked(true);
                if (oculta)
                    Salir();
            });
        }
    }
}

QMenu *FrmMenus::menu(const QString &nombre) const
{
    return m_menus.value(nombre.toUpper(), nullptr);
}

QAction *FrmMenus::item(const QString &nombreMenu, const QString &caption) const
{
    const QMenu *m = menu(nombreMenu);
    if (!m)
        return nullptr;
    const QString buscado = sinAcceso(caption);
    QList<const QMenu *> pendientes{m};
    while (!pendientes.isEmpty()) {
        const QMenu *actual = pendientes.takeFirst();
        for (QAction *a : actual->actions()) {
            if (a->menu())
                pendientes << a->menu();
            else if (!a->isSeparator() && sinAcceso(a->text()).compare(buscado, Qt::CaseInsensitive) == 0)
                return a;
        }
    }
    return nullptr;
}

QList<QAction *> *FrmMenus::arreglo(const QString &nombre)
{
    const auto it = m_arreglos.find(nombre.toUpper());
    return it == m_arreglos.end() ? nullptr : &it.value();
}

QAction *FrmMenus::agregarElemento(const QString &nombreArreglo, const QString &caption, const QString &tag)
{
    QList<QAction *> *elementos = arreglo(nombreArreglo);
    if (!elementos || elementos->isEmpty())
        return nullptr;
    QAction *modelo = elementos->constFirst();
    QMenu *contenedor = m_menuDeArreglo.value(nombreArreglo.toUpper());
    const QList<QAction *> acciones = contenedor->actions();
    const qsizetype despues = acciones.indexOf(elementos->constLast());
    QAction *antes = despues + 1 < acciones.size() ? acciones.at(despues + 1) : nullptr;
    auto *a = new QAction(caption, contenedor);
    contenedor->insertAction(antes, a);
    a->setProperty("Tag", tag);
    // The new element does what the placeholder does.
    const bool porCaption = modelo->property("ArregloCaption").toBool();
    const bool oculta = modelo->property("OcultaHolder").toBool();
    conectarElemento(this, a, porCaption, oculta);
    *elementos << a;
    return a;
}

FrmMenus &frmMenus()
{
    if (!g_menus)
        g_menus = new FrmMenus();
    return *g_menus;
}

// Putting the program back to its start releases the menus; the next use builds them again.
KD_REINICIO(g_menus, [] {
    delete g_menus;
    g_menus = nullptr;
});
