/*
 * Clears up after body creations and imports cut off midway, and judges whether a body's database
 * can be opened. The cleanup decides from the folder's name, the mark inside it and the OrgaosCad
 * listing together. SituacaoDoBanco grades one database file, and the text functions turn its
 * answer and detail into the message for the user.
 */
#include "MontagemOrgao.h"

#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"
#include "shell/TabelasOrgao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MontagemOrgao {

QString PastaMontagem(const QString& pastaDados)
{
    // Trimming keeps blanks around the stored name from ending up before the suffix: " abc " gives
    // "abc.novo".
    return CaminhoPrograma(pastaDados.trimmed() + SufixoMontagem);
}

QString PastaDescarte(const QString& pastaDados)
{
    return CaminhoPrograma(pastaDados.trimmed() + SufixoDescarte);
}

namespace {

QString codigoPendente(const QString& pasta)
{
    // A mark that is blank or cannot be read gives an empty code, which listado answers as not
    // listed.
    QFile f(QDir(pasta).filePath(ArquivoPendente));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

bool listado(const Banco& data, const QString& codigo, const QString& pasta)
{
    // Code and folder must match in the same row, so a listing of this code under another folder
    // does not count. The empty code is ruled out first, as it would match a row whose code is
    // blank.
    return !codigo.isEmpty() &&
           data.escalar(QStringLiteral("SELECT count(*) FROM OrgaosCad WHERE trim(Codigo_Lrf) = ? "
                                       "AND trim(Pasta_Dados) = ?"),
                        {codigo, pasta})
                   .toLongLong() > 0;
}

} // namespace

void ConcluiMontagensInterrompidas(const Banco& data, const QString& programa)
{
    const QDir d(programa);
    // The folder list is complete before the loop starts, so removing folders on the way does not
    // disturb the walk.
    for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString nome = f.fileName();
        // The suffix is tested before the mark, so a folder still under construction goes even if
        // it already holds one.
        if (nome.endsWith(SufixoMontagem) || nome.endsWith(SufixoDescarte)) {
            Arquivos::RemovePasta(f.absoluteFilePath(), programa);
            continue;
        }
        // A folder without the mark is left alone, be it one of the program's or a settled body's.
        if (!QFileInfo::exists(QDir(f.absoluteFilePath()).filePath(ArquivoPendente))) continue;
        // The listing is the step's last write: a body listed is whole.
        if (listado(data, codigoPendente(f.absoluteFilePath()), nome))
            Arquivos::Remove(QDir(f.absoluteFilePath()).filePath(ArquivoPendente));
        else
            Arquivos::RemovePasta(f.absoluteFilePath(), programa);
    }
}

Situacao SituacaoDoBanco(const QString& arquivo, QString* detalhe)
{
    // A folder that bears the database's name also counts as Ausente, since only a regular file
    // passes.
    if (!QFileInfo(arquivo).isFile()) return Situacao::Ausente;
    try {
        // Opening an existing file changes nothing in it.
        Banco b = Banco::abre(arquivo);
        // The order of the tests matters: the row counts may run only once their tables are known
        // to exist, since a query on a missing table would fail and turn an incomplete database
        // into Ilegivel.
        Situacao s = Situacao::Inteiro;
        if (b.tabelas().isEmpty())
            s = Situacao::Vazio;
        else if (!b.existeTabela(QStringLiteral("tabChave")) ||
                 !b.existeTabela(QStringLiteral("tabControleMovimento")))
            s = Situacao::Incompleto;
        else if (const QStringList faltam = TabelasOrgao::Faltantes(b); !faltam.isEmpty()) {
            // The settings and a period without the rest: nothing to open or complete.
            s = Situacao::Incompleto;
            // The list of tables is given only here; when tabChave or tabControleMovimento itself
            // is lacking, the detail stays as the caller passed it.
            if (detalhe) *detalhe = TabelasOrgao::Texto(faltam);
        } else if (b.escalar(QStringLiteral("SELECT count(*) FROM tabChave")).toLongLong() == 0)
            s = Situacao::SemConfiguracao;
        else if (b.escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento"))
                     .toLongLong() == 0)
            s = Situacao::SemPeriodo;
        b.fecha();
        return s;
    } catch (const Erro& e) {
        // An Erro from any query above lands here too, not only one from the opening.
        if (detalhe) *detalhe = e.descricao();
        return Situacao::Ilegivel;
    }
}

QString TextoSituacao(Situacao s, const QString& detalhe)
{
    switch (s) {
    case Situacao::Inteiro:
        return QString();
    case Situacao::Ausente:
        return QStringLiteral("o banco de dados do órgão não foi encontrado");
    case Situacao::Vazio:
        return QStringLiteral("o banco de dados do órgão está vazio");
    case Situacao::Incompleto:
        return QStringLiteral("faltam tabelas no banco de dados do órgão") +
               (detalhe.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detalhe));
    case Situacao::SemConfiguracao:
        return QStringLiteral("o banco de dados do órgão não tem a configuração do órgão");
    case Situacao::SemPeriodo:
        return QStringLiteral("o banco de dados do órgão não tem nenhum bimestre");
    case Situacao::Ilegivel:
        return QStringLiteral("o banco de dados do órgão não pôde ser aberto") +
               (detalhe.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detalhe));
    }
    // Reached only by a value outside the enumeration. With no default case in the switch, a
    // compiler can warn when a new state is not handled.
    return QString();
}

QString TextoOrgaoIncompleto(const QString& orgao, const QString& pasta, Situacao s,
                             const QString& detalhe)
{
    const QString caminho = QDir::toNativeSeparators(CaminhoPrograma(pasta.trimmed()));
    // The three values go in through a single arg call, so a "%2" inside the body's name is not
    // taken for a placeholder.
    const QString inicio = QStringLiteral("O órgão %1 não pode ser aberto: %2 (pasta %3).")
                               .arg(orgao, TextoSituacao(s, detalhe), caminho) +
                           QStringLiteral(" ");
    // Tables there, but not a body's: nothing the wizard may write over.
    if (s == Situacao::Incompleto)
        return inicio +
               QStringLiteral("O banco de dados não é o de um órgão do VADU.\r\rMova a pasta "
                              "acima para fora da pasta do VADU e execute o assistente outra vez "
                              "para importar ou criar o órgão.");
    // Every state but Incompleto gets this advice, Ausente and Ilegivel included.
    return inicio +
           QStringLiteral("A criação ou a importação do órgão foi interrompida antes do fim.") +
           QStringLiteral("\r\r") +
           QStringLiteral("Execute o assistente outra vez para concluir o órgão: a importação "
                          "do VADU %1 traz de novo o órgão e os seus dados; um órgão que não "
                          "vem do ano anterior é concluído em \"Criar um novo orgão\", "
                          "escolhendo-o de novo na lista de órgãos.")
               .arg(AnoAnterior);
}

} // namespace MontagemOrgao
