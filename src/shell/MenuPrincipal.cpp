#include "MenuPrincipal.h"

#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Registro.h"
#include "shell/Estado.h"

namespace MenuPrincipal {

QString PendenciasImportacaoAnexo14()
{
    const Banco& b = Estado().BancoOrgao;
    QString pendente;
    const qint64 contas =
        b.escalar(Descricao26::Sql("SELECT count(*) FROM {TabelaConta} WHERE {Periodo} = ?"),
                  {Estado().BimReferenciaAtual})
            .toLongLong();
    if (contas == 0) pendente = QStringLiteral("O Anexo 26 deve ser preenchido primeiramente.");
    const qint64 ordenadores =
        b.escalar(QStringLiteral("SELECT count(*) FROM Pessoa WHERE idTipoDocumentoIdentificador = 0"))
            .toLongLong();
    if (ordenadores == 0)
        pendente = QStringLiteral(
                       "Não existem Ordenadores de Despesa cadastrados. Antes de proceder com a "
                       "entrada de informações do Anexo 14 realizar o cadastro destas pessoas "
                       "atravéz do Anexo 42 ou realizar a atualização dessas informações atravez "
                       "de .") +
                   QStringLiteral("\r\n");
    return pendente;
}

QString EnderecoLayouts()
{
    QString site = Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
                       .texto(QStringLiteral("Tribunal/Site"))
                       .trimmed();
    while (site.endsWith('/')) site.chop(1);
    if (site.isEmpty()) return {};
    const QString ano = QString::number(AnoExercicio);
    return site + QStringLiteral("/2009/index.asp?link=vadu") + ano + QStringLiteral("&desc=vadu%20") +
           ano;
}

QString TextoLayouts()
{
    const QString endereco = EnderecoLayouts();
    if (endereco.isEmpty())
        return QStringLiteral("Os layouts de importação estão no site do ZEL, cujo endereço não "
                              "está configurado nesta instalação (\"Tribunal/Site\" no arquivo "
                              "vadu.ini).");
    return QStringLiteral("Os layouts de importação estão disponíveis no site do ZEL - ") +
           endereco;
}

void LeOrgao()
{
    Estado().BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabOrgaos WHERE codigo = ?"),
                                 {Estado().CodigoOrgao});
}

} // namespace MenuPrincipal
