#include "ProgramaTeste.h"

#include "platform/Arquivos.h"
#include "provisioning/Orgaos.h"
#include "shell/Estado.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <stdexcept>

static void copiaArvore(const QString& origem, const QString& destino)
{
    QDir().mkpath(destino);
    QDirIterator it(origem, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString relativo = QDir(origem).relativeFilePath(arquivo);
        const QString alvo = QDir(destino).filePath(relativo);
        QDir().mkpath(QFileInfo(alvo).absolutePath());
        QFile::copy(arquivo, alvo);
    }
    // Empty folders are part of the layout too.
    QDirIterator pastas(origem, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (pastas.hasNext())
        QDir().mkpath(QDir(destino).filePath(QDir(origem).relativeFilePath(pastas.next())));
}

ProgramaTeste::ProgramaTeste()
{
    if (!m_dir.isValid()) throw std::runtime_error("temporary folder");
    const QString fontes = QStringLiteral(VADU_FONTES);
    copiaArvore(fontes + QStringLiteral("/ScriptSQL"), caminho(QStringLiteral("ScriptSQL")));
    copiaArvore(fontes + QStringLiteral("/Relatorios"), caminho(QStringLiteral("Relatorios")));
    copiaArvore(fontes + QStringLiteral("/data"), caminho(QStringLiteral("data")));
    // As the installation lays them out: the templates in the template body folder too.
    copiaArvore(fontes + QStringLiteral("/Relatorios"), caminho(QStringLiteral("data")));
    for (const char* p : {"ScriptSQL/CreateTable", "ScriptSQL/Insert", "ScriptSQL/Atualizacoes",
                          "Relatorios", "data"})
        QDir().mkpath(caminho(QString::fromLatin1(p)));
    QFile::copy(fontes + QStringLiteral("/dados/OrgaosVADU.xml"), caminho(QStringLiteral("OrgaosVADU.xml")));
    QFile::copy(fontes + QStringLiteral("/dados/vadu.ini"), caminho(QStringLiteral("vadu.ini")));
    QFile::copy(QStringLiteral(VADU_DATA_MDB), caminho(QStringLiteral("data.mdb")));
    QFile::setPermissions(caminho(QStringLiteral("data.mdb")),
                          QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(caminho(QStringLiteral("vadu.ini")),
                          QFile::ReadOwner | QFile::WriteOwner);
    ReiniciaEstado();
    Estado().PastaPrograma = pasta();
    defineConfiguracao(QStringLiteral("Administrador/SenhaInicial"), QStringLiteral("adm123"));
    Estado().NomeBanco = NomeBancoPadrao;
    abreBancoData();
}

ProgramaTeste::~ProgramaTeste()
{
    ReiniciaEstado();
    Estado().PastaPrograma.clear();
}

QString ProgramaTeste::pasta() const { return QDir::cleanPath(m_dir.path()); }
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

// The first body of a test run is built by the program's creation code from the
// scripts; later ones copy that file, which saves the seconds each build takes.
static QString& bancoCriado()
{
    static QTemporaryDir dir;
    static QString caminho;
    if (caminho.isEmpty() && dir.isValid()) caminho = dir.filePath(QStringLiteral("criado.mdb"));
    return caminho;
}

void ProgramaTeste::criaOrgao(const QString& codigo, const QString& pastaDados)
{
    Estado().BancoData.executa(
        QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
        {codigo, pastaDados});
    if (!Arquivos::CopiaPasta(caminho(QStringLiteral("data")), caminho(pastaDados)))
        throw std::runtime_error("template folder");
    const QString destino = caminho(pastaDados + QLatin1Char('/') + NomeBancoPadrao);
    if (QFileInfo::exists(bancoCriado())) {
        QFile::remove(destino);
        if (!QFile::copy(bancoCriado(), destino)) throw std::runtime_error("body copy");
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        if (!Orgaos::EstruturaBancoOrgao(pastaDados)) throw std::runtime_error("body creation");
        // A closed, complete copy for the next bodies of this run.
        Banco::abre(destino).copiaCompactada(bancoCriado());
    }
    Estado().CodigoOrgao = codigo;
    Estado().PastaDados = pastaDados;
    Estado().CaminhoDados = QLatin1Char('/') + pastaDados.trimmed() + QLatin1Char('/');
    Estado().BancoOrgao.fecha();
    Estado().BancoOrgao = Banco::abre(CaminhoBancoOrgao());
}
