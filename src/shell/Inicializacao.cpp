#include "Inicializacao.h"

#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "shell/Estado.h"
#include "shell/Rotinas.h"

#include <QDate>
#include <QFile>
#include <QLocale>

namespace Inicializacao {

QString DataCurtaHoje() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

static int numeroInicial(const QString& t)
{
    int n = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

bool FormatoDataValido(const QString& d)
{
    if (numeroInicial(d.mid(0, 2)) > 31) return false;
    if (numeroInicial(d.mid(3, 2)) > 12) return false;
    return d.trimmed().size() >= 10;
}

QString MensagemFormatoData(const QString& d)
{
    return QStringLiteral("Formato de Data Inválido, ") + d +
           QStringLiteral(", Utilize o painel de Controle para alterar para dd/mm/yyyy");
}

bool VerificaModoDesenvolvedor(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(TituloPrograma, 53, QStringLiteral("Arquivo não encontrado."));
    const QByteArray conteudo = f.readAll();
    if (conteudo.size() % 32 != 0)
        throw Erro(TituloPrograma, 62, QStringLiteral("Entrada além do final do arquivo."));
    if (conteudo.isEmpty()) return false;
    const QString ultima = QString::fromLatin1(conteudo.right(32));
    const QString codigo = Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
                               .texto(QStringLiteral("Desenvolvedor/Codigo"))
                               .trimmed();
    // With no code set, developer mode stays off.
    if (codigo.isEmpty() || ultima != codigo) return false;
    Estado().ModoDesenvolvedor = true;
    return true;
}

void AbreBancoOrgao()
{
    Banco novo = Banco::abre(CaminhoBancoOrgao());
    Estado().BancoOrgao = novo;
}

bool AbreBancos(const EscolhaOrgao& escolha)
{
    try {
        Estado().NomeBanco = NomeBancoPadrao;
        Estado().BancoData = Banco::abre(CaminhoPrograma(NomeBancoData));
        Consulta c = Estado().BancoData.consulta(
            QStringLiteral("SELECT Codigo_Lrf, Pasta_Dados FROM OrgaosCad"));
        if (c.quantidade() == 0) {
            Estado().SemOrgaos = true;
            if (escolha.assistente) escolha.assistente();
        } else if (c.quantidade() == 1) {
            Estado().CaminhoDados = QLatin1Char('/') + c.texto(1).trimmed() + QLatin1Char('/');
            Estado().CodigoOrgao = c.texto(0);
            Estado().PastaDados = c.texto(1);
        } else {
            if (escolha.listaOrgaos) escolha.listaOrgaos();
        }
        const QString caminho = Estado().CaminhoDados.trimmed();
        if (caminho.isEmpty() || caminho == QLatin1String("//")) {
            Estado().CaminhoDados.clear();
            EncerraPrograma(0);
        }
        AbreBancoOrgao();
        return true;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar Abrir Banco de Dados."), e);
        return false;
    }
}

bool VerificaBackupAtivo()
{
    try {
        Consulta c = Estado().BancoOrgao.consulta(QStringLiteral("SELECT backup FROM tabChave"));
        if (c.eof()) return true;
        if (c.nulo(QStringLiteral("backup"))) return true;
        return c.simNao(QStringLiteral("backup"));
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro Ativando Opção de Backup."), e);
        return false;
    }
}

QString ParametroOrgaoWeb(const QString& pastaDados)
{
    return QString(pastaDados).replace(QChar(0x00C7), QStringLiteral("%C3%87"));
}

void AtualizaDadosWeb()
{
    const QString orgao = ParametroOrgaoWeb(Estado().PastaDados);
    Estado().ErroAPI = false;
    Estado().FalhasAPI.clear();
    const RotinasExternas& r = Rotinas();
    if (!r.SincronizaAnexo38 || !r.SincronizaAnexo42 || !r.SincronizaOpcionalidade) {
        Disponivel(false, QStringLiteral("A atualização dos dados pela API do Tribunal"));
        return;
    }
    r.SincronizaAnexo38(orgao);
    Estado().BancoOrgao.executa(QStringLiteral(
        "DELETE FROM tabAnexo42ResponsavelAPI WHERE idPessoa NOT IN "
        "(SELECT idPessoa FROM Pessoa WHERE idPessoa IS NOT NULL)"));
    r.SincronizaAnexo42(orgao);
    r.SincronizaOpcionalidade(orgao);
    if (Estado().ErroAPI)
        MsgBox(QStringLiteral("Houve um erro de atualização dos dados através da API.") +
                   (Estado().FalhasAPI.isEmpty()
                        ? QString()
                        : QStringLiteral("\r\r") + Estado().FalhasAPI.join(u'\r')),
               Botoes::Ok, Icone::Exclamacao, TituloPrograma);
}

} // namespace Inicializacao
