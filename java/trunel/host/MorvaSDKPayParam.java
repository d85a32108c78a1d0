package trunel.host;

/** A payment. */
public final class MorvaSDKPayParam extends Parameters {
    public void setBuyNum(int value) { put("BuyNum", value); }
    public void setCoinNum(int value) { put("CoinNum", value); }
    public void setExtension(String value) { put("Extension", value); }
    public void setPrice(int value) { put("Price", value); }
    public void setProductId(String value) { put("ProductId", value); }
    public void setProductName(String value) { put("ProductName", value); }
    public void setProductDesc(String value) { put("ProductDesc", value); }
    public void setRoleId(String value) { put("RoleId", value); }
    public void setRoleLevel(int value) { put("RoleLevel", value); }
    public void setRoleName(String value) { put("RoleName", value); }
    public void setServerId(String value) { put("ServerId", value); }
    public void setServerName(String value) { put("ServerName", value); }
    public void setVip(String value) { put("Vip", value); }
}
