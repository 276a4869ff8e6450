select * from zepra.zepra_session where name like '*BDE*%' order by n_value
