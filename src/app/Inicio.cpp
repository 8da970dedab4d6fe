#include "Inicio.h"

#include "IconePrograma.h"
#include "Servicos.h"
#include "app/ui/Splash.h"
#include "app/ui/frmMenu.h"
#include "config/ListaOrgaos.h"
#include "platform/Encerramento.h"
#include "platform/InstanciaUnica.h"
#include "platform/LeituraJet.h"
#include "platform/Mensagens.h"
#include "platform/ui/DesktopQt.h"
#include "platform/ui/MensageiroQt.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "shell/ui/RegistroJanelas.h"
#include "shell/ui/RotinasJanelas.h"
#include "shell/ui/UsuariosJanelas.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<InstanciaUnica> g_instancia;
}

void LiberaInstancia()
{
    g_instancia.reset();
}

// The start-up sets up the run state (program folder, databases, developer mode)
// before the first window opens, and closes its databases at the end.
bool Main()
{
    // 1. One running copy per program folder (a start-up run again in the same
    // process gives up its own lock first).
    LiberaInstancia();
    g_instancia = std::make_unique<InstanciaUnica>(Estado().PastaPrograma);
    if (!g_instancia->obtida()) {
        // The updater holds the folder, under both locks, while it upgrades the bodies.
        const qint64 dono =
            InstanciaUnica::ProcessoDaTrava(Estado().PastaPrograma, QStringLiteral("vadu"));
        if (dono != 0 && dono == InstanciaUnica::ProcessoDaTrava(Estado().PastaPrograma,
                                                                 QStringLiteral("update")))
            MsgBox(QStringLiteral("O VADU 2016 está sendo atualizado. Abra-o novamente quando a "
                                  "atualização terminar."),
                   Botoes::Ok, Icone::Exclamacao, TituloVadu);
        return false;
    }
    // Last year's Jet files are read into copies in a folder of the program's own; the
    // copies a killed or crashed run left there go now.
    LeituraJet::DefinePasta(CaminhoPrograma(QStringLiteral("Temporarios")));
    LeituraJet::LimpaPasta();
    // 2.
    Estado().ModoDesenvolvedor = false;
    std::unique_ptr<Splash> splash;
    try {
        // 3. Date format.
        const QString hoje = Inicializacao::DataCurtaHoje();
        if (!Inicializacao::FormatoDataValido(hoje)) {
            MostraMensagem(Inicializacao::MensagemFormatoData(hoje));
            AbrePainelRegional();
            return false;
        }
        // 4. Developer file, spelled exactly.
        if (QDir(Estado().PastaPrograma).entryList(QDir::Files).contains(QStringLiteral("dev.txt")))
            Inicializacao::VerificaModoDesenvolvedor(CaminhoPrograma(QStringLiteral("dev.txt")));
        // 5. Published version.
        const bool modoDesenvolvedor = Estado().ModoDesenvolvedor;
        if (!modoDesenvolvedor) {
            if (Disponivel(Rotinas().LeVersaoXML,
                           QStringLiteral("A leitura da versão da lista de órgãos")))
                Rotinas().LeVersaoXML(modoDesenvolvedor);
            if (Disponivel(Rotinas().VerificaVersaoInstalada,
                           QStringLiteral("A verificação da versão publicada")))
                Rotinas().VerificaVersaoInstalada(modoDesenvolvedor);
        }
        // 6. Splash.
        splash = std::make_unique<Splash>();
        splash->show();
        QApplication::processEvents();
        // 7. Databases: a bodies-list load cut off last time is put back first.
        try {
            ListaOrgaos::ConcluiCargaInterrompida();
        } catch (const Erro& e) {
            MostraErro(QStringLiteral("Erro ao desfazer a atualização interrompida da relação de "
                                      "órgãos."),
                       e);
        }
        if (!Inicializacao::AbreBancos(EscolhaOrgaoJanelas())) {
            MsgBox(QStringLiteral("Ocorreu um erro na abertura do banco de dados.") + QChar('\r') +
                       QChar('\r') + QStringLiteral("O sistema será fechado."),
                   Botoes::Ok, Icone::Nenhum, TituloVadu);
            return false;
        }
        // A body whose first user could not be made at its creation (no initial
        // password set then) gets it now, so that somebody can log in.
        SemeiaAdministrador(Estado().BancoOrgao);
        // The start-up's steps below work on the body it has just opened.
        const Sessao aberta = SessaoAtual();
        // 8. Version stamp.
        if (!Estado().ModoDesenvolvedor &&
            Disponivel(Rotinas().VerificaVersao,
                       QStringLiteral("A verificação da versão do banco de dados")))
            Rotinas().VerificaVersao(aberta, QFileInfo(CaminhoBancoOrgao()).fileName());
        // 9. Web refresh, when the court's site answers.
        if (VerificaConexao()) Inicializacao::AtualizaDadosWeb(aberta);
        // 10.
        Estado().ArquivoAjuda = CaminhoPrograma(QStringLiteral("vadu.hlp"));
        // 11.
        splash.reset();
        // 12.
        frmMenu::instancia();
        return true;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        splash.reset();
        MostraErro(QStringLiteral("Erro ao tentar abrir VADU ") + QString::number(AnoExercicio) +
                       QStringLiteral("."),
                   e);
        return false;
    }
}

bool CarregaTraducoesQt()
{
    static QTranslator traducao;
    if (!traducao.isEmpty()) return true;
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const QStringList pastas = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/translations")};
    for (const QString& pasta : pastas)
        if (traducao.load(pt, QStringLiteral("qtbase"), QStringLiteral("_"), pasta))
            return QCoreApplication::installTranslator(&traducao);
    return false;
}

int ExecutaPrograma(QApplication& app, const std::function<bool()>& inicio)
{
    // Amounts and dates are Brazilian whatever the machine's language.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    CarregaTraducoesQt();
    app.setApplicationName(QStringLiteral("VADU"));
    app.setWindowIcon(IconePrograma());
    static MensageiroQt mensageiro;
    InstalaMensageiro(&mensageiro);
    InstalaAbridorQt();
    Estado().PastaPrograma = QDir::cleanPath(QCoreApplication::applicationDirPath());
    RegistraJanelasPrograma();
    // A routine that ends the program does so at once, with the files closed.
    InstalaEncerramento([](int codigo) {
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        std::exit(codigo);
    });
    // Every way out closes the databases while the application object still
    // stands: a connection left for the static destructors outlives Qt's SQL
    // plugin and crashes the exit.
    struct Fecha
    {
        ~Fecha()
        {
            Estado().BancoOrgao.fecha();
            Estado().BancoData.fecha();
            LiberaInstancia();
        }
    } fecha;
    int codigo = 0;
    try {
        if (!inicio()) return 0;
        codigo = app.exec();
    } catch (const ProgramaEncerrado& e) {
        codigo = e.codigo;
    }
    return codigo;
}
