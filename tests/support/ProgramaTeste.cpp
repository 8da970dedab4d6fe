/*
 * Lays out a program folder in a temporary directory and points the run state returned by Estado()
 * at it, so that the code under test finds its files and databases. The constructor copies
 * templates, settings and data.mdb, then opens data.mdb. A body is added in three steps: register
 * it with its folder, put a database there, open that database in the run state. The run state is
 * shared by the process, so the last object built or body opened is the one in force.
 */
#include "ProgramaTeste.h"

#include "platform/Arquivos.h"
#include "platform/LeituraJet.h"
#include "platform/Mensagens.h"
#include "provisioning/Orgaos.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "support/CaminhosTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <filesystem>
#include <stdexcept>

// Files are copied without flushing them to disk: a test folder lives for one
// test, and hundreds of flushes cost seconds on a busy machine.
static bool copiaArquivo(const QString& origem, const QString& destino)
{
    std::error_code erro;
    std::filesystem::copy_file(QFile::encodeName(origem).toStdString(),
                               QFile::encodeName(destino).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, erro);
    // A copy can inherit read-only permissions from its source; owner read and write let the tests
    // change or overwrite it.
    return !erro && QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
}

// Merges into the destination: a file at the same relative path is overwritten, others already
// there stay. The constructor relies on this to put two source trees into data.
static void copiaArvore(const QString& origem, const QString& destino)
{
    QDir().mkpath(destino);
    QDirIterator it(origem, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString relativo = QDir(origem).relativeFilePath(arquivo);
        // For origem /x/data, the file /x/data/a/b.txt gives a/b.txt and lands at that path under
        // destino.
        const QString alvo = QDir(destino).filePath(relativo);
        QDir().mkpath(QFileInfo(alvo).absolutePath());
        copiaArquivo(arquivo, alvo);
    }
    // Empty folders are part of the layout too.
    QDirIterator pastas(origem, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (pastas.hasNext())
        QDir().mkpath(QDir(destino).filePath(QDir(origem).relativeFilePath(pastas.next())));
}

// Count of ProgramaTeste objects alive, which share one installed pause: with two alive, only the
// first construction installs it and only the last destruction removes it.
static int& vivos()
{
    static int n = 0;
    return n;
}

ProgramaTeste::ProgramaTeste()
{
    if (!m_dir.isValid()) throw std::runtime_error("temporary folder");
    const QString fontes = CaminhosTeste::Fonte();
    copiaArvore(fontes + QStringLiteral("/Relatorios"), caminho(QStringLiteral("Relatorios")));
    copiaArvore(fontes + QStringLiteral("/data"), caminho(QStringLiteral("data")));
    // As the installation lays them out: the templates in the template body folder too.
    copiaArvore(fontes + QStringLiteral("/Relatorios"), caminho(QStringLiteral("data")));
    for (const char* p : {"Relatorios", "data"})
        QDir().mkpath(caminho(QString::fromLatin1(p)));
    copiaArquivo(fontes + QStringLiteral("/dados/OrgaosVADU.xml"),
                 caminho(QStringLiteral("OrgaosVADU.xml")));
    copiaArquivo(fontes + QStringLiteral("/dados/vadu.ini"), caminho(QStringLiteral("vadu.ini")));
    copiaArquivo(CaminhosTeste::DataMdb(), caminho(QStringLiteral("data.mdb")));
    ReiniciaEstado();
    Estado().PastaPrograma = pasta();
    // The build's reader of Jet files stands in for the one installed beside the program.
    LeituraJet::DefinePrograma(CaminhosTeste::LeitorJet());
    // While a program folder lives, the program's pauses (after starting the
    // updater) only let events run.
    if (vivos()++ == 0) Arquivos::InstalaEspera([](double) { QCoreApplication::processEvents(); });
    // Must follow the copy of vadu.ini, which would overwrite the setting.
    defineConfiguracao(QStringLiteral("Administrador/SenhaInicial"), QStringLiteral("adm123"));
    Estado().NomeBanco = NomeBancoPadrao;
    abreBancoData();
}

ProgramaTeste::~ProgramaTeste()
{
    if (--vivos() == 0) Arquivos::InstalaEspera({});
    ReiniciaEstado();
    Estado().PastaPrograma.clear();
}

QString ProgramaTeste::pasta() const
{
    return QDir::cleanPath(m_dir.path());
}
QString ProgramaTeste::caminho(const QString& relativo) const
{
    return QDir(pasta()).filePath(relativo);
}

void ProgramaTeste::defineConfiguracao(const QString& chave, const QString& valor)
{
    QSettings s(caminho(QStringLiteral("vadu.ini")), QSettings::IniFormat);
    s.setValue(chave, valor);
    s.sync();
}

void ProgramaTeste::abreBancoData()
{
    Estado().BancoData.fecha();
    Estado().BancoData = Banco::abre(caminho(NomeBancoData));
}

// Needs BancoData open. The folder is filled from this program folder's data, not from the source
// tree, so what a test changed there reaches the body.
void ProgramaTeste::registraOrgao(const QString& codigo, const QString& pastaDados)
{
    Estado().BancoData.executa(
        QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
        {codigo, pastaDados});
    if (!QDir().mkpath(caminho(pastaDados))) throw std::runtime_error("template folder");
    copiaArvore(caminho(QStringLiteral("data")), caminho(pastaDados));
}

void ProgramaTeste::copiaScripts()
{
    // A second call would copy the source over scripts a test has changed since the first.
    if (m_scripts) return;
    copiaArvore(CaminhosTeste::Fonte(QStringLiteral("ScriptSQL")),
                caminho(QStringLiteral("ScriptSQL")));
    for (const char* p : {"ScriptSQL/CreateTable", "ScriptSQL/Insert", "ScriptSQL/Atualizacoes"})
        QDir().mkpath(caminho(QString::fromLatin1(p)));
    m_scripts = true;
}

void ProgramaTeste::abreOrgao(const QString& codigo, const QString& pastaDados)
{
    // The state fields are set before the call to CaminhoBancoOrgao(), which is given no arguments
    // to work the path out from.
    Estado().CodigoOrgao = codigo;
    Estado().PastaDados = pastaDados;
    // PMTESTE becomes /PMTESTE/; blanks around the name are dropped here, while PastaDados keeps
    // them.
    Estado().CaminhoDados = QLatin1Char('/') + pastaDados.trimmed() + QLatin1Char('/');
    Estado().BancoOrgao.fecha();
    Estado().BancoOrgao = Banco::abre(CaminhoBancoOrgao());
}

bool ProgramaTeste::copiaBancoCriado(const QString& pastaDados) const
{
    return copiaArquivo(CaminhosTeste::OrgaoCriado(),
                        caminho(pastaDados + QLatin1Char('/') + NomeBancoPadrao));
}

bool ProgramaTeste::copiaBancoInteiro(const QString& pastaDados, const QString& codigo,
                                      const QString& cgc, const QString& periodo) const
{
    if (!copiaBancoCriado(pastaDados)) return false;
    // A connection of its own, closed before returning: the run state's BancoOrgao stays as it
    // was, so several bodies can be prepared without choosing one.
    Banco b = Banco::abre(caminho(pastaDados + QLatin1Char('/') + NomeBancoPadrao));
    b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC) VALUES (?, ?)"),
              {codigo, cgc});
    b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                             "VALUES (?, 'ABERTO')"),
              {periodo});
    b.fecha();
    return true;
}

void ProgramaTeste::criaOrgao(const QString& codigo, const QString& pastaDados)
{
    // The order matters: registering creates the folder that the file copy needs, and the copy
    // must be there before abreOrgao opens it.
    registraOrgao(codigo, pastaDados);
    if (!copiaBancoCriado(pastaDados)) throw std::runtime_error("body copy");
    abreOrgao(codigo, pastaDados);
}

Orgaos::AvisosCriacao CaixasCriacaoTeste()
{
    // ModoImportacao is read once, here: a test must set it before asking for the boxes.
    Orgaos::AvisosCriacao a;
    a.erro = [](const QString& contexto, const std::exception& e) { MostraErro(contexto, e); };
    a.mensagem = [](const QString& texto) { MostraMensagem(texto); };
    a.alerta = [](const QString& texto) {
        MsgBox(texto, Botoes::Ok, Icone::Exclamacao, TituloVadu);
    };
    // The warning and the error are tested apart, so one result can show both boxes, warning
    // first.
    a.administrador = [](const ResultadoAdministrador& r) {
        if (r.aviso)
            MsgBox(r.aviso->texto, r.aviso->botoes, r.aviso->icone, r.aviso->titulo,
                   r.aviso->padrao);
        if (r.erro) MostraErro(TextoErroAdministrador, *r.erro);
    };
    // As the bodies window hands them: the wizard's mark, and the new folder made the run's.
    a.importacao = Estado().ModoImportacao == ModoImportacaoOrgaos;
    a.pastaPronta = [](const QString& pasta) { Estado().PastaDados = pasta; };
    return a;
}

void ProgramaTeste::criaOrgaoInteiro(const QString& codigo, const QString& pastaDados)
{
    criaOrgao(codigo, pastaDados);
    Orgaos::ConfiguracaoInicial(Estado().BancoOrgao, codigo);
}

void ProgramaTeste::criaOrgaoDosScripts(const QString& codigo, const QString& pastaDados)
{
    copiaScripts();
    registraOrgao(codigo, pastaDados);
    // A false result throws, so abreOrgao runs only after the creation reports success.
    if (!Orgaos::EstruturaBancoOrgao(SessaoAtual().bancoData, pastaDados, CaixasCriacaoTeste()))
        throw std::runtime_error("body creation");
    abreOrgao(codigo, pastaDados);
}
